#pragma once

// Field tables: a record's persistent fields declared once, one line per field, as data. From the table
// follow the binary save record of a snapshot, the XML attributes (and child record elements for small
// value types such as points), the reading of attributes under their name or an older one, the copying
// of a record onto another (paste), and the comparison with the record's defaults. The defaults are the
// record's own member initialisers: a default-constructed record is the record at its defaults.
//
// A record lists its fields as DorvFieldRow entries in record order:
//
//     {"Base", nullptr, dfr_File, dcr_Copy, DorvField<&R::Base>(), dww_NotDefault},
//
// and makes one DorvFieldTable of them, once (a function-local static), which builds the name lookup.

#include "common/core/date_helpers.h"
#include "common/core/enum_names.h"
#include "common/core/geometry_types.h"
#include "common/core/member_of.h"
#include "common/core/save_record.h"
#include "common/core/xml_values.h"
#include "common/core/xml_writer.h"

#include <QLatin1StringView>
#include <QString>

#include <array>
#include <cmath>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

class DorvObjectClass;
class DorvStream;

// Where a field lives in the data file: an attribute of the object's element, a child record element
// of its own (a point: <PointData X=".." Y=".."/>), or nowhere (memory and snapshots only).
enum DorvFieldFileRule : uint8_t
{
    dfr_File,
    dfr_Element,
    dfr_RunTime
};

// What pasting a record onto another does with a field: copies it, leaves the target's value, calls the
// target's setter (which marks what a change marks), or leaves it to the class's own code.
enum DorvFieldCopyRule : uint8_t
{
    dcr_Copy,
    dcr_Keep,
    dcr_Setter,
    dcr_Special
};

// When a file field is written: always; only when it differs from its default (reals by more than
// 1e-6); for an element field, the element always but only the parts that differ from the default's;
// when the field's own test (writeWhen) holds.
enum DorvFieldWriteRule : uint8_t
{
    dww_Always,
    dww_NotDefault,
    dww_ChangedParts,
    dww_When
};

// Rules of a field beyond the usual, combined with |:
// dff_ExactCase: its file name is read only as the table spells it (records whose other spellings meant
//   something else to older versions), not without regard to case as every other name;
// dff_NotChanging: it is written when it differs from its default but does not make the record count as
//   changed (a view filter, not a layout of its own).
enum DorvFieldFlag : uint8_t
{
    dff_None = 0,
    dff_ExactCase = 1,
    dff_NotChanging = 2
};
constexpr DorvFieldFlag operator|(DorvFieldFlag a, DorvFieldFlag b)
{
    return static_cast<DorvFieldFlag>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
}

// How a snapshot frames the record: a save record with its size, aligned (the rule), or the fields bare
// one after another, with no size and no padding (records older snapshots hold so).
enum DorvRecordFraming : uint8_t
{
    drf_Sized,
    drf_Bare
};

// Reals closer than this are the same value, for defaults and for "changed".
inline constexpr double DorvFieldTolerance = 1e-6;

// The named parts of a small value type held as a child record element.
template <class T>
struct DorvFieldParts;

template <>
struct DorvFieldParts<TPoint3D>
{
    using Part = float;
    static constexpr std::array<const char*, 3> names{"X", "Y", "Z"};
    static float& Get(TPoint3D& point, size_t index) { return point.V(static_cast<int>(index)); }
    static float Get(const TPoint3D& point, size_t index) { return point.V(static_cast<int>(index)); }
};

template <>
struct DorvFieldParts<TPointF>
{
    using Part = float;
    static constexpr std::array<const char*, 2> names{"X", "Y"};
    static float& Get(TPointF& point, size_t index) { return index == 0 ? point.X : point.Y; }
    static float Get(const TPointF& point, size_t index) { return index == 0 ? point.X : point.Y; }
};

template <>
struct DorvFieldParts<SphericalType>
{
    using Part = double;
    static constexpr std::array<const char*, 3> names{"A", "B", "R"};
    static double& Get(SphericalType& value, size_t index)
    {
        return index == 0 ? value.A : (index == 1 ? value.B : value.R);
    }
    static double Get(const SphericalType& value, size_t index)
    {
        return index == 0 ? value.A : (index == 1 ? value.B : value.R);
    }
};

template <class T>
concept DorvPartedValue = requires
{
    DorvFieldParts<T>::names;
};

// How one field moves. `copy` returns true when it changed a text (texts mark their owner modified,
// other fields are plain and do not).
template <class Record>
struct DorvFieldOps
{
    void (*transfer)(Record&, DorvRecordIo&) = nullptr;
    QString (*toText)(const Record&) = nullptr;
    // Adds the field as the attribute `name`: its toText, without a text made for a number.
    void (*put)(const Record&, DorvXmlAttributes&, const QString&) = nullptr;
    void (*fromText)(Record&, const QString&) = nullptr;
    bool (*copy)(const Record&, Record&) = nullptr;
    // Whether the field holds the same value in both records (reals within the tolerance).
    bool (*same)(const Record&, const Record&) = nullptr;
    // Element fields: the names of the parts, a part as text, a part read, a part compared.
    std::span<const char* const> parts;
    QString (*partText)(const Record&, size_t) = nullptr;
    void (*putPart)(const Record&, size_t, DorvXmlAttributes&, const QString&) = nullptr;
    void (*partFromText)(Record&, size_t, const QString&) = nullptr;
    bool (*samePart)(const Record&, const Record&, size_t) = nullptr;
    // Text fields: the member and its width in characters.
    QString Record::*text = nullptr;
    int width = 0;
    // A value the object holds outside the record (DorvObjectFlag), written among the record's
    // attributes: put, read and compared with its default through the object; the record holds nothing.
    void (*putOf)(const DorvObjectClass&, DorvXmlAttributes&, const QString&) = nullptr;
    void (*fromTextOf)(DorvObjectClass&, const QString&) = nullptr;
    bool (*changedOf)(const DorvObjectClass&) = nullptr;
};

template <class Record>
struct DorvFieldRow
{
    const char* name;
    const char* alias; // an older attribute name read as well; nullptr when none
    DorvFieldFileRule file;
    DorvFieldCopyRule copy;
    DorvFieldOps<Record> ops;
    DorvFieldWriteRule write = dww_Always;
    // dcr_Setter: puts the source record's value through the target object's setter.
    void (*paste)(const Record&, DorvObjectClass&) = nullptr;
    // dww_When: whether the field is written.
    bool (*writeWhen)(const Record&) = nullptr;
    DorvFieldFlag flags = dff_None;
};

// Marks a double field that files hold as date-and-time text.
struct DorvDateTimeField
{};

// Marks a text field that may hold line breaks.
struct DorvMultiLineTextField
{};

namespace field_table_detail {

inline void Transfer(DorvRecordIo& io, bool& value, int /*width*/)
{
    io.Bool(value);
}
inline void Transfer(DorvRecordIo& io, int32_t& value, int /*width*/)
{
    io.Int32(value);
}
inline void Transfer(DorvRecordIo& io, float& value, int /*width*/)
{
    io.Single(value);
}
inline void Transfer(DorvRecordIo& io, double& value, int /*width*/)
{
    io.Double(value);
}
inline void Transfer(DorvRecordIo& io, QString& value, int width)
{
    io.Text(value, width);
}
// An enumeration takes one byte, or two when it has more than 256 values.
template <class E>
requires std::is_enum_v<E>
void Transfer(DorvRecordIo& io, E& value, int /*width*/)
{
    if constexpr (DorvEnumCount < E >> 256) {
        io.Enum16(value);
    } else {
        io.Enum8(value);
    }
}
template <class E, int N>
void Transfer(DorvRecordIo& io, DorvSet<E, N>& value, int /*width*/)
{
    value.Transfer(io);
}
template <DorvPartedValue T>
void Transfer(DorvRecordIo& io, T& value, int width)
{
    for (size_t i = 0; i < DorvFieldParts<T>::names.size(); ++i) {
        Transfer(io, DorvFieldParts<T>::Get(value, i), width);
    }
}

inline QString ToText(bool value)
{
    return XmlBooleanText(value);
}
inline QString ToText(int32_t value)
{
    return XmlIntegerText(value);
}
inline QString ToText(float value)
{
    return XmlRealText(value);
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

// A field's attribute, numbers made into text in the list's own room (see DorvXmlAttributes).
inline void Put(DorvXmlAttributes& attributes, const QString& name, bool value)
{
    attributes.setBoolean(name, value);
}
inline void Put(DorvXmlAttributes& attributes, const QString& name, int32_t value)
{
    attributes.setInteger(name, value);
}
inline void Put(DorvXmlAttributes& attributes, const QString& name, float value)
{
    attributes.setReal(name, value);
}
inline void Put(DorvXmlAttributes& attributes, const QString& name, double value)
{
    attributes.setReal(name, value);
}
inline void Put(DorvXmlAttributes& attributes, const QString& name, const QString& value)
{
    attributes.setAttribute(name, XmlTextValue(value));
}
template <class E>
requires std::is_enum_v<E>
void Put(DorvXmlAttributes& attributes, const QString& name, E value)
{
    const auto& names = DorvEnumInfo<E>::names;
    const auto ordinal = static_cast<std::size_t>(value);
    attributes.setLatin1(name, ordinal < names.size() ? names[ordinal] : std::string_view());
}

inline void FromText(const QString& text, bool& value, int /*width*/)
{
    value = XmlToBoolean(text);
}
inline void FromText(const QString& text, int32_t& value, int /*width*/)
{
    value = XmlToInteger(text);
}
inline void FromText(const QString& text, float& value, int /*width*/)
{
    value = static_cast<float>(XmlToReal(text));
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

template <class T>
bool Same(const T& a, const T& b)
{
    if constexpr (std::is_floating_point_v<T>) {
        return std::fabs(a - b) <= DorvFieldTolerance;
    } else if constexpr (DorvPartedValue<T>) {
        for (size_t i = 0; i < DorvFieldParts<T>::names.size(); ++i) {
            if (!Same(DorvFieldParts<T>::Get(a, i), DorvFieldParts<T>::Get(b, i))) {
                return false;
            }
        }
        return true;
    } else {
        return a == b;
    }
}

// Moves fields straight through a stream, without size, alignment or padding; counts the bytes only
// when it has no stream.
class BareRecordIo final : public DorvRecordIo
{
public:
    BareRecordIo(DorvStream* stream, bool reads) : stream_(stream), reads_(reads) {}

    int32_t size() const { return size_; }

    void Int32(int32_t& value) override;
    void UInt16(uint16_t& value) override;
    void UInt8(uint8_t& value) override;
    void Bool(bool& value) override;
    void Single(float& value) override;
    void Double(double& value) override;
    void Text(QString& value, int width) override;
    void Bytes(uint8_t* bytes, int count) override;

private:
    DorvStream* stream_;
    bool reads_;
    int32_t size_ = 0;
};

// Finds file names without regard to case through a hash of the case-folded name, built once per
// table, so that reading an attribute costs one probe however many fields the record has.
class NameIndex
{
public:
    void Build(std::span<const QLatin1StringView> names, std::span<const int> targets);
    // The target of `name`; -1 when no name matches.
    int Find(const QString& name) const;

private:
    struct Slot
    {
        QLatin1StringView name;
        int target = -1;
    };
    std::vector<Slot> slots_;
    size_t mask_ = 0;
};

} // namespace field_table_detail

// The operations of the field `Member`; texts are `Width` characters wide and cut to it.
template <auto Member, int Width = 0>
constexpr auto DorvField()
{
    using Traits = DorvMemberOf<decltype(Member)>;
    using Record = typename Traits::Owner;
    using Value = typename Traits::Value;
    namespace d = field_table_detail;
    DorvFieldOps<Record> ops;
    ops.transfer = [](Record& record, DorvRecordIo& io) { d::Transfer(io, record.*Member, Width); };
    ops.same = [](const Record& a, const Record& b) { return d::Same(a.*Member, b.*Member); };
    if constexpr (DorvPartedValue<Value>) {
        using Parts = DorvFieldParts<Value>;
        ops.parts = Parts::names;
        ops.partText = [](const Record& record, size_t i) {
            return d::ToText(Parts::Get(record.*Member, i));
        };
        ops.putPart = [](const Record& record, size_t i, DorvXmlAttributes& attributes, const QString& name) {
            d::Put(attributes, name, Parts::Get(record.*Member, i));
        };
        ops.partFromText = [](Record& record, size_t i, const QString& text) {
            d::FromText(text, Parts::Get(record.*Member, i), 0);
        };
        ops.samePart = [](const Record& a, const Record& b, size_t i) {
            return d::Same(Parts::Get(a.*Member, i), Parts::Get(b.*Member, i));
        };
    } else if constexpr (!std::is_class_v<Value> || std::is_same_v<Value, QString>) {
        ops.toText = [](const Record& record) { return d::ToText(record.*Member); };
        ops.put = [](const Record& record, DorvXmlAttributes& attributes, const QString& name) {
            d::Put(attributes, name, record.*Member);
        };
        ops.fromText = [](Record& record, const QString& text) { d::FromText(text, record.*Member, Width); };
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

// A field held in files in a text form of its own: `ToText` (Value -> QString) writes it, `FromText`
// (const QString& -> Value) reads it; snapshot, paste and comparison are the plain field's.
template <auto Member, auto ToText, auto FromText>
constexpr auto DorvFieldAs()
{
    using Record = typename DorvMemberOf<decltype(Member)>::Owner;
    DorvFieldOps<Record> ops = DorvField<Member>();
    ops.toText = [](const Record& record) { return QString(ToText(record.*Member)); };
    ops.put = [](const Record& record, DorvXmlAttributes& attributes, const QString& name) {
        attributes.setAttribute(name, ToText(record.*Member));
    };
    ops.fromText = [](Record& record, const QString& text) { record.*Member = FromText(text); };
    return ops;
}

// A date-time field (days since 30/12/1899) held in files as date-and-time text; a text that cannot be
// read gives 0.
template <auto Member>
constexpr auto DorvField(DorvDateTimeField)
{
    return DorvFieldAs<Member, &DateTimeToFileText, &TextToDateTime>();
}

// A flag of the object outside its record (the selection tick of the base object), written among the
// record's attributes through the object's getter `Get` and setter `Set`; false is its default.
template <class Record, auto Get, auto Set>
constexpr auto DorvObjectFlag()
{
    using Object = typename DorvMemberOf<decltype(Get)>::Owner;
    DorvFieldOps<Record> ops;
    ops.transfer = [](Record&, DorvRecordIo&) {};
    ops.same = [](const Record&, const Record&) { return true; };
    ops.copy = [](const Record&, Record&) { return false; };
    ops.putOf = [](const DorvObjectClass& object, DorvXmlAttributes& attributes, const QString& name) {
        attributes.setBoolean(name, (static_cast<const Object&>(object).*Get)());
    };
    ops.fromTextOf = [](DorvObjectClass& object, const QString& text) {
        (static_cast<Object&>(object).*Set)(XmlToBoolean(text));
    };
    ops.changedOf = [](const DorvObjectClass& object) { return (static_cast<const Object&>(object).*Get)(); };
    return ops;
}

// A text field whose line breaks files hold as "@&" in the single-line attribute.
template <auto Member, int Width>
constexpr auto DorvField(DorvMultiLineTextField)
{
    using Record = typename DorvMemberOf<decltype(Member)>::Owner;
    DorvFieldOps<Record> ops = DorvField<Member, Width>();
    ops.toText = [](const Record& record) { return XmlTextValue(record.*Member, true); };
    ops.put = [](const Record& record, DorvXmlAttributes& attributes, const QString& name) {
        attributes.setAttribute(name, XmlTextValue(record.*Member, true));
    };
    ops.fromText = [](Record& record, const QString& text) { record.*Member = XmlToText(text, Width, true); };
    return ops;
}

// Pastes the field `Member` through the target's setter `Setter` (of class `Object`, whose record
// the object passes as `DataOf`).
template <class Object, auto Setter, auto Member>
constexpr auto DorvPasteBy()
{
    using Record = typename DorvMemberOf<decltype(Member)>::Owner;
    return +[](const Record& source, DorvObjectClass& target) {
        (static_cast<Object&>(target).*Setter)(source.*Member);
    };
}

template <class Record>
class DorvFieldTable
{
public:
    using Row = DorvFieldRow<Record>;

    // `className` names the class in EDBBlobSize; `fileOrder` lists the attribute names in writing order
    // where that differs from record order (the table's own spelling), empty otherwise.
    DorvFieldTable(const char* className, std::span<const Row> fields,
                   std::span<const char* const> fileOrder = {}, DorvRecordFraming framing = drf_Sized)
        : className_(className), fields_(fields), framing_(framing)
    {
        for (const Row& field : fields_) {
            if (field.file != dfr_RunTime && (fileOrder.empty() || field.file == dfr_Element)) {
                written_.push_back(&field);
            }
        }
        for (const std::string_view name : fileOrder) {
            for (const Row& field : fields_) {
                if (name == field.name) {
                    written_.push_back(&field);
                    break;
                }
            }
        }
        BuildIndex(attributes_, dfr_File);
        BuildIndex(elements_, dfr_Element);
        // Written for every object saved: the names are made texts once.
        for (const Row& field : fields_) {
            names_.push_back(QString::fromLatin1(field.name));
            std::vector<QString>& parts = partNames_.emplace_back();
            for (const char* part : field.ops.parts) {
                parts.push_back(QString::fromLatin1(part));
            }
        }
    }

    std::span<const Row> fields() const { return fields_; }
    auto begin() const { return fields_.begin(); }
    auto end() const { return fields_.end(); }
    // The file fields in writing order.
    std::span<const Row* const> fileOrder() const { return written_; }
    const Record& defaults() const { return defaults_; }

    // Moves every field through a save record, in table order.
    void Transfer(Record& record, DorvRecordIo& io) const
    {
        for (const Row& field : fields_) {
            field.ops.transfer(record, io);
        }
    }
    void Write(DorvStream& stream, Record& record) const
    {
        if (framing_ == drf_Bare) {
            field_table_detail::BareRecordIo io(&stream, false);
            Transfer(record, io);
            return;
        }
        WriteSaveRecord(stream, [&](DorvRecordIo& io) { Transfer(record, io); });
    }
    // The size of the save record in bytes, its size field included (a bare record has none).
    int32_t RecordSize() const
    {
        Record record;
        if (framing_ == drf_Bare) {
            field_table_detail::BareRecordIo io(nullptr, false);
            Transfer(record, io);
            return io.size();
        }
        return SaveRecordSize([&](DorvRecordIo& io) { Transfer(record, io); });
    }
    // Raises EDBBlobSize when the stored record's size is not this table's; a bare record has no size
    // to check.
    void Read(DorvStream& stream, Record& record) const
    {
        if (framing_ == drf_Bare) {
            field_table_detail::BareRecordIo io(&stream, true);
            Transfer(record, io);
            return;
        }
        ReadSaveRecord(stream, className_, [&](DorvRecordIo& io) { Transfer(record, io); });
    }

    // The attribute field called `name` (or its older name), without regard to case; nullptr when none.
    const Row* FindAttribute(const QString& name) const { return At(attributes_.Find(name)); }
    const Row* FindElement(const QString& name) const { return At(elements_.Find(name)); }

    // Reads one attribute into its field (a field the object holds into `owner`, when given); false when
    // no attribute field has that name.
    bool RestoreAttribute(Record& record, const QString& name, const QString& value,
                          DorvObjectClass* owner = nullptr) const
    {
        const Row* field = FindAttribute(name);
        if (!field || !NameMatches(*field, name)) {
            return false;
        }
        if (field->ops.fromTextOf) {
            if (owner) {
                field->ops.fromTextOf(*owner, value);
            }
            return true;
        }
        field->ops.fromText(record, value);
        return true;
    }
    // Reads one attribute of a child record element into its field's part; false when neither the
    // element nor the part is this table's.
    bool RestoreElement(Record& record, const QString& element, const QString& name,
                        const QString& value) const
    {
        const Row* field = FindElement(element);
        if (!field) {
            return false;
        }
        for (size_t i = 0; i < field->ops.parts.size(); ++i) {
            if (SameXmlName(name, QLatin1StringView(field->ops.parts[i]))) {
                field->ops.partFromText(record, i, value);
            }
        }
        return true;
    }

    // Adds the attributes of the attribute fields, under their write rules, in file order.
    void SaveAttributes(const Record& record, DorvXmlAttributes& attributes) const
    {
        SaveAttributes(record, attributes, defaults_);
    }
    // The same against defaults of the object's own (a record whose defaults depend on its owner's class),
    // with the fields the object holds taken from `owner` (none without one).
    void SaveAttributes(const Record& record, DorvXmlAttributes& attributes, const Record& defaults,
                        const DorvObjectClass* owner = nullptr) const
    {
        for (const Row* field : written_) {
            if (field->ops.putOf) {
                if (owner && (field->write == dww_Always || field->ops.changedOf(*owner))) {
                    field->ops.putOf(*owner, attributes, names_[Position(*field)]);
                }
                continue;
            }
            if (field->file == dfr_File && Writes(*field, record, defaults)) {
                field->ops.put(record, attributes, names_[Position(*field)]);
            }
        }
    }
    // Writes the record elements of the element fields, under their write rules, in table order.
    void SaveElements(const Record& record, DorvXmlDocumentWriter& writer) const
    {
        for (const Row* field : written_) {
            if (field->file != dfr_Element || !Writes(*field, record, defaults_)) {
                continue;
            }
            const size_t position = Position(*field);
            DorvXmlAttributes& parts = writer.ScratchAttributes();
            for (size_t i = 0; i < field->ops.parts.size(); ++i) {
                if (field->write == dww_Always || !field->ops.samePart(record, defaults_, i)) {
                    field->ops.putPart(record, i, parts, partNames_[position][i]);
                }
            }
            writer.WriteRecordElement(names_[position], parts);
        }
    }

    // Copies the fields whose rule is dcr_Copy; true when a text changed.
    bool Copy(const Record& source, Record& target) const
    {
        bool textChanged = false;
        for (const Row& field : fields_) {
            if (field.copy == dcr_Copy) {
                textChanged = field.ops.copy(source, target) || textChanged;
            }
        }
        return textChanged;
    }
    // Copies the dcr_Copy fields onto `targetRecord` and puts the dcr_Setter fields through the
    // setters of `target`, in table order; true when a copied text changed.
    bool Paste(const Record& source, Record& targetRecord, DorvObjectClass& target) const
    {
        bool textChanged = false;
        for (const Row& field : fields_) {
            if (field.copy == dcr_Copy) {
                textChanged = field.ops.copy(source, targetRecord) || textChanged;
            } else if (field.copy == dcr_Setter) {
                field.paste(source, target);
            }
        }
        return textChanged;
    }

    // Whether a file field differs from its default (dff_NotChanging fields aside).
    bool Changed(const Record& record) const { return Changed(record, defaults_); }
    bool Changed(const Record& record, const Record& defaults, const DorvObjectClass* owner = nullptr) const
    {
        for (const Row* field : written_) {
            if (field->ops.changedOf && owner && !(field->flags & dff_NotChanging) &&
                field->ops.changedOf(*owner)) {
                return true;
            }
            if (!(field->flags & dff_NotChanging) && !field->ops.same(record, defaults)) {
                return true;
            }
        }
        return false;
    }
    // Whether every field, run-time ones included, is the same in both records.
    bool Same(const Record& a, const Record& b) const
    {
        for (const Row& field : fields_) {
            if (!field.ops.same(a, b)) {
                return false;
            }
        }
        return true;
    }

    // The width of the text field `member`; 0 when the table does not hold it.
    int TextWidth(QString Record::*member) const
    {
        for (const Row& field : fields_) {
            if (field.ops.text == member) {
                return field.ops.width;
            }
        }
        return 0;
    }

private:
    bool Writes(const Row& field, const Record& record, const Record& defaults) const
    {
        switch (field.write) {
        case dww_NotDefault:
            return !field.ops.same(record, defaults);
        case dww_When:
            return field.writeWhen(record);
        case dww_Always:
        case dww_ChangedParts:
            break;
        }
        return true;
    }
    static bool NameMatches(const Row& field, const QString& name)
    {
        return !(field.flags & dff_ExactCase) || name == QLatin1StringView(field.name) ||
               (field.alias && name == QLatin1StringView(field.alias));
    }
    const Row* At(int index) const { return index < 0 ? nullptr : &fields_[static_cast<size_t>(index)]; }
    size_t Position(const Row& field) const { return static_cast<size_t>(&field - fields_.data()); }
    void BuildIndex(field_table_detail::NameIndex& index, DorvFieldFileRule rule)
    {
        std::vector<QLatin1StringView> names;
        std::vector<int> targets;
        for (size_t i = 0; i < fields_.size(); ++i) {
            if (fields_[i].file != rule) {
                continue;
            }
            names.emplace_back(fields_[i].name);
            targets.push_back(static_cast<int>(i));
            if (fields_[i].alias) {
                names.emplace_back(fields_[i].alias);
                targets.push_back(static_cast<int>(i));
            }
        }
        index.Build(names, targets);
    }

    const char* className_;
    std::span<const Row> fields_;
    DorvRecordFraming framing_;
    std::vector<const Row*> written_;
    std::vector<QString> names_;                  // by table position
    std::vector<std::vector<QString>> partNames_; // by table position
    field_table_detail::NameIndex attributes_;
    field_table_detail::NameIndex elements_;
    const Record defaults_{};
};
