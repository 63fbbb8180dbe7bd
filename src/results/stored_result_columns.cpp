#include "results/stored_result_columns.h"

#include "platform/vb.h"

namespace qel {

const StoredResultColumns::Column &StoredResultColumns::column(int k) const {
    if (k < 0 || k > kLastColumn)
        throw vb::SubscriptOutOfRange();
    return columns_[static_cast<size_t>(k)];
}

StoredResultColumns::Column &StoredResultColumns::column(int k) {
    if (k < 0 || k > kLastColumn)
        throw vb::SubscriptOutOfRange();
    return columns_[static_cast<size_t>(k)];
}

const std::string &StoredResultColumns::GetStaplename(int k) const {
    return column(k).name;
}
void StoredResultColumns::SetStaplename(int k, const std::string &name) {
    column(k).name = name;
}
const std::string &StoredResultColumns::GetFilename(int k) const {
    return column(k).file;
}
void StoredResultColumns::SetFilename(int k, const std::string &file) {
    column(k).file = file;
}
float StoredResultColumns::GetStoredData(int k, int n) const {
    if (n < 0 || n > kLastColumn)
        throw vb::SubscriptOutOfRange();
    return column(k).data[static_cast<size_t>(n)];
}
void StoredResultColumns::SetStoredData(int k, int n, float value) {
    if (n < 0 || n > kLastColumn)
        throw vb::SubscriptOutOfRange();
    column(k).data[static_cast<size_t>(n)] = value;
}

} // namespace qel
