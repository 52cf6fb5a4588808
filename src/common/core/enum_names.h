#pragma once

// How the enumerations that every module shares are named, read and stored.
//
// The names and the order of the values are part of the data formats: binary records and snapshots
// store a value's ordinal, data files store its name (read back without regard to case), and code
// compares ordinals and ranges of them. So each enumeration keeps its values in a fixed order, and its
// names are held as data beside it (DorvEnumInfo<E>::names), from which EnumName and EnumFromName work.
// No value name occurs twice in the whole set of enumerations (the per-area headers beside this one),
// not even in another case, so a name read from a file never means two things.
//
// Every enumeration is stored in one byte, except DorvUndoRedoEditTypeSet, which has 402 values and is
// stored in two. A set (DorvSet) holds one bit per value, bit number = ordinal, in a fixed number of
// bytes.
//
// The value names are global on purpose: modules use them unqualified, as the data files spell them.
// VectorType's names begin with an underscore (_vtX ...), which the language reserves at global scope;
// the data files need them so, and nothing the compiler, Qt, OpenGL or the C library declares uses them.

#include <QString>
#include <QStringView>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>

// The names of the values of enumeration E, in ordinal order; specialised beside each enumeration.
template <class E>
struct DorvEnumInfo;

// Splits the space-separated names of an enumeration's values into their array. The count must be the
// enumeration's (last value + 1): a name missing or added without its value stops the build here.
template <std::size_t N>
consteval std::array<std::string_view, N> DorvSplitNames(std::string_view spaced)
{
    std::array<std::string_view, N> names{};
    std::size_t count = 0;
    std::size_t pos = 0;
    while (pos < spaced.size()) {
        if (spaced[pos] == ' ') {
            ++pos;
            continue;
        }
        const std::size_t end = std::min(spaced.find(' ', pos), spaced.size());
        if (count == N) {
            throw "more names than values";
        }
        names[count++] = spaced.substr(pos, end - pos);
        pos = end;
    }
    if (count != N) {
        throw "fewer names than values";
    }
    return names;
}

template <class E>
inline constexpr int DorvEnumCount = static_cast<int>(DorvEnumInfo<E>::names.size());

// The index of `name` among `names`, compared without regard to ASCII case; -1 when it is not there.
// Only ASCII letters fold: the names are ASCII, and a text with other characters is none of them.
int DorvEnumIndexOf(std::span<const std::string_view> names, QStringView name);

// The name of `value` as data files store it; empty for an ordinal that is not a value of E.
template <class E>
QString EnumName(E value)
{
    const auto& names = DorvEnumInfo<E>::names;
    const auto ordinal = static_cast<std::size_t>(value);
    if (ordinal >= names.size()) {
        return {};
    }
    return QString::fromLatin1(names[ordinal].data(), static_cast<qsizetype>(names[ordinal].size()));
}

// The value whose name is `name`, read without regard to case; no value for any other text.
template <class E>
std::optional<E> EnumFromName(QStringView name)
{
    const int index = DorvEnumIndexOf(DorvEnumInfo<E>::names, name);
    if (index < 0) {
        return std::nullopt;
    }
    return static_cast<E>(index);
}

// The value with ordinal `ordinal`; no value when E has none there (a damaged record, a newer file).
template <class E>
std::optional<E> EnumFromOrdinal(int ordinal)
{
    if (ordinal < 0 || ordinal >= DorvEnumCount<E>) {
        return std::nullopt;
    }
    return static_cast<E>(ordinal);
}

// A set of values of E: one bit per value, bit number = ordinal, in ByteCount bytes, as records store
// it. Bits beyond the last value of E are always zero, whatever bytes a record held.
template <class E, int ByteCount>
class DorvSet
{
public:
    static_assert(DorvEnumCount<E> <= ByteCount * 8, "a set needs one bit for each value");
    using Bytes = std::array<uint8_t, ByteCount>;

    constexpr DorvSet() = default;
    constexpr DorvSet(std::initializer_list<E> values)
    {
        for (const E value : values) {
            Include(value);
        }
    }

    // Every value of E.
    static constexpr DorvSet All()
    {
        DorvSet set;
        for (int ordinal = 0; ordinal < DorvEnumCount<E>; ++ordinal) {
            set.Include(static_cast<E>(ordinal));
        }
        return set;
    }

    // The set that `raw` holds, without the bits that stand for no value.
    static constexpr DorvSet FromBytes(const Bytes& raw)
    {
        DorvSet set;
        set.bytes_ = raw;
        set.clearUnusedBits();
        return set;
    }

    constexpr bool Contains(E value) const
    {
        const auto ordinal = static_cast<int>(value);
        return isValue(ordinal) && (bytes_[ordinal / 8] & bit(ordinal)) != 0;
    }
    // Include and Exclude ignore an ordinal that is not a value of E.
    constexpr void Include(E value)
    {
        const auto ordinal = static_cast<int>(value);
        if (isValue(ordinal)) {
            bytes_[ordinal / 8] |= bit(ordinal);
        }
    }
    constexpr void Exclude(E value)
    {
        const auto ordinal = static_cast<int>(value);
        if (isValue(ordinal)) {
            bytes_[ordinal / 8] &= static_cast<uint8_t>(~bit(ordinal));
        }
    }
    constexpr bool IsEmpty() const
    {
        for (const uint8_t byte : bytes_) {
            if (byte != 0) {
                return false;
            }
        }
        return true;
    }

    constexpr const Bytes& bytes() const { return bytes_; }

    // Moves the set through a save record (DorvRecordIo or any class with its Bytes operation).
    template <class RecordIo>
    void Transfer(RecordIo& io)
    {
        io.Bytes(bytes_.data(), ByteCount);
        clearUnusedBits();
    }

    friend constexpr bool operator==(const DorvSet&, const DorvSet&) = default;

private:
    static constexpr bool isValue(int ordinal) { return ordinal >= 0 && ordinal < DorvEnumCount<E>; }
    static constexpr uint8_t bit(int ordinal) { return static_cast<uint8_t>(1u << (ordinal % 8)); }
    constexpr void clearUnusedBits()
    {
        for (int ordinal = DorvEnumCount<E>; ordinal < ByteCount * 8; ++ordinal) {
            bytes_[ordinal / 8] &= static_cast<uint8_t>(~bit(ordinal));
        }
    }

    Bytes bytes_{};
};
