#include "common/core/field_table.h"

#include <bit>

namespace field_table_detail {

namespace {

// FNV-1a over the name with ASCII letters folded to lower case, as SameXmlName compares them.
template <class Char>
size_t FoldedHash(const Char* text, qsizetype size)
{
    size_t hash = 14695981039346656037ull;
    for (qsizetype i = 0; i < size; ++i) {
        auto c = static_cast<char16_t>(text[i]);
        if (c >= u'A' && c <= u'Z') {
            c = static_cast<char16_t>(c | 0x20);
        }
        hash = (hash ^ c) * 1099511628211ull;
    }
    return hash;
}

} // namespace

void NameIndex::Build(std::span<const QLatin1StringView> names, std::span<const int> targets)
{
    // At most half full, so that a probe ends soon at an empty slot.
    const size_t size = std::bit_ceil(names.size() * 2 + 1);
    slots_.assign(size, Slot{});
    mask_ = size - 1;
    for (size_t i = 0; i < names.size(); ++i) {
        size_t slot = FoldedHash(names[i].data(), names[i].size()) & mask_;
        while (slots_[slot].target >= 0) {
            slot = (slot + 1) & mask_;
        }
        slots_[slot] = {names[i], targets[i]};
    }
}

int NameIndex::Find(const QString& name) const
{
    if (slots_.empty()) {
        return -1;
    }
    for (size_t slot = FoldedHash(name.utf16(), name.size()) & mask_; slots_[slot].target >= 0;
         slot = (slot + 1) & mask_) {
        if (SameXmlName(name, slots_[slot].name)) {
            return slots_[slot].target;
        }
    }
    return -1;
}

} // namespace field_table_detail
