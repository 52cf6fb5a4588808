#pragma once

// Field tables: the fields of a save record described once, as data, from which the binary record, the
// XML attributes, the reading of attributes (with older attribute names) and the copying of settings
// are all driven. A class lists its fields as DorvFieldSpec entries in record order; one loop then does
// what would otherwise be one branch per field.

#include "common/core/common_types.h"
#include "common/core/date_helpers.h"
#include "common/core/save_record.h"
#include "common/core/xml_values.h"
#include "common/core/xml_writer.h"

#include <QLatin1StringView>
#include <QString>

#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

// How one field moves: through a save record, to and from its XML attribute value, and onto another
// record. `copy` returns true when it changed a text (texts mark their owner modified, other fields
// are plain and do not).
template <class Record>
struct DorvFieldOps
{
    void (*transfer)(Record&, DorvRecordIo&) = nullptr;
    QString (*toText)(const Record&) = nullptr;
    void (*fromText)(Record&, const QString&) = nullptr;
    bool (*copy)(const Record&, Record&) = nullptr;
    // Text fields: the member and its width in characters.
    QString Record::*text = nullptr;
    int width = 0;
};

// Whether a field is an attribute of the element in the data file or lives only in memory and in
// snapshots.
enum DorvFieldFileRule : uint8_t
{
    dfr_File,
    dfr_RunTime
};

// What copying the settings onto another record does with a field: copies it, leaves the target's
// value, or leaves it to the class's own copy code (a setter with rules of its own).
enum DorvFieldCopyRule : uint8_t
{
    dcr_Copy,
    dcr_Keep,
    dcr_Special
};

template <class Record>
struct DorvFieldSpec
{
    const char* name;
    const char* alias; // an older attribute name read as well; nullptr when none
    DorvFieldFileRule file;
    DorvFieldCopyRule copy;
    DorvFieldOps<Record> ops;
    // Written only when this holds; nullptr: always written (file fields).
    bool (*writeWhen)(const Record&) = nullptr;
};

// Marks a double field that files hold as date-and-time text.
struct DorvDateTimeField
{};

namespace record_fields_detail {

template <class M>
struct MemberOf;
template <class C, class T>
struct MemberOf<T C::*>
{
    using Owner = C;
    using Value = T;
};

inline void Transfer(DorvRecordIo& io, bool& value, int /*width*/)
{
    io.Bool(value);
}
inline void Transfer(DorvRecordIo& io, int32_t& value, int /*width*/)
{
    io.Int32(value);
}
inline void Transfer(DorvRecordIo& io, double& value, int /*width*/)
{
    io.Double(value);
}
inline void Transfer(DorvRecordIo& io, QString& value, int width)
{
    io.Text(value, width);
}
template <class E>
requires std::is_enum_v<E>
void Transfer(DorvRecordIo& io, E& value, int /*width*/)
{
    io.Enum8(value);
}
template <class E, int N>
void Transfer(DorvRecordIo& io, DorvSet<E, N>& value, int /*width*/)
{
    value.Transfer(io);
}

inline QString ToText(bool value)
{
    return XmlBooleanText(value);
}
inline QString ToText(int32_t value)
{
    return XmlIntegerText(value);
}
inline QString ToText(double value)
{
    return XmlRealText(value);
}
inline QString ToText(const QString& value)
{
    return XmlTextValue(value);
}
template <class E>
requires std::is_enum_v<E> QString ToText(E value)
{
    return EnumName(value);
}

inline void FromText(const QString& text, bool& value, int /*width*/)
{
    value = XmlToBoolean(text);
}
inline void FromText(const QString& text, int32_t& value, int /*width*/)
{
    value = XmlToInteger(text);
}
inline void FromText(const QString& text, double& value, int /*width*/)
{
    value = XmlToReal(text);
}
inline void FromText(const QString& text, QString& value, int width)
{
    value = XmlToText(text, width);
}
// A name that is no value of the enumeration leaves the field as it was.
template <class E>
requires std::is_enum_v<E>
void FromText(const QString& text, E& value, int /*width*/)
{
    if (const auto read = EnumFromName<E>(text)) {
        value = *read;
    }
}

} // namespace record_fields_detail

// The operations of the field `Member`; texts are `Width` characters wide.
template <auto Member, int Width = 0>
constexpr auto DorvField()
{
    using Traits = record_fields_detail::MemberOf<decltype(Member)>;
    using Record = typename Traits::Owner;
    using Value = typename Traits::Value;
    DorvFieldOps<Record> ops;
    ops.transfer = [](Record& record, DorvRecordIo& io) {
        record_fields_detail::Transfer(io, record.*Member, Width);
    };
    if constexpr (!std::is_class_v<Value> || std::is_same_v<Value, QString>) {
        ops.toText = [](const Record& record) { return record_fields_detail::ToText(record.*Member); };
        ops.fromText = [](Record& record, const QString& text) {
            record_fields_detail::FromText(text, record.*Member, Width);
        };
    }
    if constexpr (std::is_same_v<Value, QString>) {
        ops.text = Member;
        ops.width = Width;
    }
    ops.copy = [](const Record& source, Record& target) {
        if constexpr (std::is_same_v<Value, QString>) {
            if (target.*Member == source.*Member) {
                return false;
            }
            target.*Member = (source.*Member).left(Width);
            return true;
        } else {
            target.*Member = source.*Member;
            return false;
        }
    };
    return ops;
}

// A date-time field (days since 30/12/1899) held in files as date-and-time text; a text that cannot be
// read gives 0.
template <auto Member>
constexpr auto DorvField(DorvDateTimeField)
{
    using Record = typename record_fields_detail::MemberOf<decltype(Member)>::Owner;
    DorvFieldOps<Record> ops = DorvField<Member>();
    ops.toText = [](const Record& record) { return DateTimeToFileText(record.*Member); };
    ops.fromText = [](Record& record, const QString& text) { record.*Member = TextToDateTime(text); };
    return ops;
}

// The width of the text field `member`; 0 when the table does not hold it.
template <class Record>
int TextFieldWidth(std::span<const DorvFieldSpec<Record>> fields, QString Record::*member)
{
    for (const auto& field : fields) {
        if (field.ops.text == member) {
            return field.ops.width;
        }
    }
    return 0;
}

// Moves every field of the table through a save record, in table order.
template <class Record>
void TransferFields(std::span<const DorvFieldSpec<Record>> fields, Record& record, DorvRecordIo& io)
{
    for (const auto& field : fields) {
        field.ops.transfer(record, io);
    }
}

namespace record_fields_detail {

// What a table needs for its files, worked out once per table: the attribute names as texts and the
// lookup of names read back.
template <class Record>
struct TableFileNames
{
    std::vector<QString> names; // in table order
    DorvXmlNameIndex index;     // attribute and older names of file fields to their table positions
};

template <class Record>
const TableFileNames<Record>& FileNamesOf(std::span<const DorvFieldSpec<Record>> fields)
{
    static std::unordered_map<const DorvFieldSpec<Record>*, TableFileNames<Record>> tables;
    auto [found, added] = tables.try_emplace(fields.data());
    if (added) {
        TableFileNames<Record>& table = found->second;
        for (size_t i = 0; i < fields.size(); ++i) {
            const DorvFieldSpec<Record>& field = fields[i];
            table.names.push_back(QString::fromLatin1(field.name));
            if (field.file != dfr_File) {
                continue;
            }
            // In table order, a field's own name before its older one: the first field to claim a name
            // keeps it.
            table.index.Add(QLatin1StringView(field.name), static_cast<int>(i));
            if (field.alias) {
                table.index.Add(QLatin1StringView(field.alias), static_cast<int>(i));
            }
        }
    }
    return found->second;
}

// The table positions of the fields named in `order`, worked out once per order.
template <class Record>
const std::vector<size_t>& PositionsOf(std::span<const DorvFieldSpec<Record>> fields,
                                       std::span<const char* const> order)
{
    static std::unordered_map<const char* const*, std::vector<size_t>> orders;
    auto [found, added] = orders.try_emplace(order.data());
    if (added) {
        for (const std::string_view name : order) {
            for (size_t i = 0; i < fields.size(); ++i) {
                if (name == fields[i].name) {
                    found->second.push_back(i);
                    break;
                }
            }
        }
    }
    return found->second;
}

} // namespace record_fields_detail

// The field whose attribute name (or older name) is `name`, compared without regard to case; nullptr
// when none is.
template <class Record>
const DorvFieldSpec<Record>* FindFieldByAttribute(std::span<const DorvFieldSpec<Record>> fields,
                                                  const QString& name)
{
    const int position = record_fields_detail::FileNamesOf(fields).index.Find(name);
    return position >= 0 ? &fields[static_cast<size_t>(position)] : nullptr;
}

// Reads one attribute into its field; false when no file field has that name.
template <class Record>
bool RestoreFieldAttribute(std::span<const DorvFieldSpec<Record>> fields, Record& record, const QString& name,
                           const QString& value)
{
    const auto* field = FindFieldByAttribute(fields, name);
    if (!field) {
        return false;
    }
    field->ops.fromText(record, value);
    return true;
}

// Adds the attribute of one file field under `name`, under its rule.
template <class Record>
void SaveFieldAttribute(const DorvFieldSpec<Record>& field, const QString& name, const Record& record,
                        DorvXmlAttributes& attributes)
{
    if (field.file != dfr_File || (field.writeWhen && !field.writeWhen(record))) {
        return;
    }
    attributes.setAttribute(name, field.ops.toText(record));
}

// Adds the attributes of every file field in table order.
template <class Record>
void SaveFieldAttributes(std::span<const DorvFieldSpec<Record>> fields, const Record& record,
                         DorvXmlAttributes& attributes)
{
    const std::vector<QString>& names = record_fields_detail::FileNamesOf(fields).names;
    for (size_t i = 0; i < fields.size(); ++i) {
        SaveFieldAttribute(fields[i], names[i], record, attributes);
    }
}

// Adds the attributes of the fields named in `order`, in that order (a class whose file order differs
// from its record order). Names are the table's own spelling.
template <class Record>
void SaveFieldAttributesInOrder(std::span<const DorvFieldSpec<Record>> fields,
                                std::span<const char* const> order, const Record& record,
                                DorvXmlAttributes& attributes)
{
    const std::vector<QString>& names = record_fields_detail::FileNamesOf(fields).names;
    for (const size_t i : record_fields_detail::PositionsOf(fields, order)) {
        SaveFieldAttribute(fields[i], names[i], record, attributes);
    }
}

// Copies the fields whose rule is dcr_Copy; true when a text changed.
template <class Record>
bool CopyFields(std::span<const DorvFieldSpec<Record>> fields, const Record& source, Record& target)
{
    bool textChanged = false;
    for (const auto& field : fields) {
        if (field.copy == dcr_Copy) {
            textChanged = field.ops.copy(source, target) || textChanged;
        }
    }
    return textChanged;
}
