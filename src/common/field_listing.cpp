/*
 * Redirects the static calls to the innermost listing alive on this thread; each listing remembers
 * the one it replaced, so nested listings must be destroyed in reverse order of their creation.
 */
#include "common/field_listing.h"

#include "common/finite_read.h"

namespace qel {

namespace {

thread_local FieldListing *current = nullptr;

} // namespace

FieldListing::FieldListing(std::vector<TakenField> &taken) : taken_(taken), before_(current) {
    current = this;
}

FieldListing::~FieldListing() {
    current = before_;
}

bool FieldListing::active() {
    return current != nullptr;
}

void FieldListing::taken(const void *at, bool isDouble, std::string_view name,
                         std::initializer_list<long long> indices) {
    if (current != nullptr)
        current->taken_.push_back({at, isDouble, fieldLabel(name, indices)});
}

std::size_t FieldListing::count() {
    return current != nullptr ? current->taken_.size() : 0;
}

void FieldListing::moved(std::size_t first, const void *from, const void *to, std::size_t size) {
    if (current == nullptr)
        return;
    std::vector<TakenField> &list = current->taken_;
    const auto *f = static_cast<const unsigned char *>(from);
    const auto *t = static_cast<const unsigned char *>(to);
    // Entries before first keep their address even when it lies in the old object. The range is
    // half-open: an address 8 bytes into from becomes 8 bytes into to, while one at from + size
    // stays.
    for (std::size_t i = first; i < list.size(); ++i) {
        const auto *at = static_cast<const unsigned char *>(list[i].at);
        if (at >= f && at < f + size)
            list[i].at = t + (at - f);
    }
}

} // namespace qel
