#include "results/result_store.h"

namespace qel {

ResultStore::ResultStore(const UserTexts &texts, ResultMessages &messages)
    : texts_(&texts), messages_(&messages), resultat_(ResultatClass::create(texts)),
      resultSum_(ResultatClass::create(texts)) {}

ResultatClass &ResultStore::ResultatByMonth(int d, int m) {
    ResultatRef &r = resultatByMonth_.at(d).at(m);
    if (!r)
        r = ResultatClass::create(*texts_);
    return *r;
}

MultiResult &ResultStore::WeekResult() {
    if (!weekResult_)
        weekResult_ = std::make_unique<MultiResult>(*texts_);
    return *weekResult_;
}

} // namespace qel
