/*
 * Creates two result sets with the store and the others on first request; the texts and messages
 * are held by pointer and must outlive it.
 */
#include "results/result_store.h"

namespace qel {

ResultStore::ResultStore(const UserTexts &texts, Prompt &messages)
    : texts_(&texts), messages_(&messages), resultat_(ResultatClass::create(texts)),
      resultSum_(ResultatClass::create(texts)) {}

ResultatClass &ResultStore::createMonth(ResultatRef &slot) {
    slot = ResultatClass::create(*texts_);
    return *slot;
}

MultiResult &ResultStore::WeekResult() {
    if (!weekResult_)
        weekResult_ = std::make_unique<MultiResult>(*texts_);
    return *weekResult_;
}

} // namespace qel
