#include "common/core/name_migration.h"

#include "common/core/class_registry.h"
#include "common/core/common_data.h"
#include "common/core/object.h"
#include "common/core/text_helpers.h"
#include "common/core/xml_values.h"

#include <array>

namespace {

template <class T>
bool IsOf(const DorvObjectClass& object)
{
    return dynamic_cast<const T*>(&object) != nullptr;
}

// Bases that the renames name but that are never registered (no object is made of them alone).
struct UnregisteredBase
{
    const char* name;
    bool (*test)(const DorvObjectClass&);
};
constexpr std::array<UnregisteredBase, 1> UnregisteredBases{{
    {"DorvCommonDataClass", &IsOf<DorvCommonDataClass>},
}};

bool SameValue(const QString& value, const char* expected)
{
    return UnescapeXmlText(value).compare(QLatin1StringView(expected), Qt::CaseInsensitive) == 0;
}

// The value with the row's value renames applied; values the row does not list keep their text.
QString RenamedValue(const DorvAttributeRename& row, const QString& value)
{
    for (const DorvValueRename& rename : row.values) {
        if (SameValue(value, rename.from)) {
            return QString::fromLatin1(rename.to);
        }
    }
    return value;
}

bool RowApplies(const DorvAttributeRename& row, int32_t version, const DorvObjectClass& object,
                const QString& name)
{
    return version < row.olderThan && SameXmlName(name, QLatin1StringView(row.attribute)) &&
           DorvObjectIsOfClass(object, QLatin1StringView(row.className));
}

} // namespace

bool DorvObjectIsOfClass(const DorvObjectClass& object, QLatin1StringView className)
{
    const QString name(className);
    if (const DorvClassType* type = DorvObjectClass::GetClassReferenceByName(name)) {
        return type->isInstance(&object);
    }
    for (const UnregisteredBase& base : UnregisteredBases) {
        if (SameXmlName(name, QLatin1StringView(base.name))) {
            return base.test(object);
        }
    }
    return false;
}

std::pair<QString, QString> DorvTranslateAttribute(std::span<const DorvAttributeRename> table,
                                                   int32_t version, const DorvObjectClass& object,
                                                   QString name, QString value)
{
    for (const DorvAttributeRename& row : table) {
        if (!RowApplies(row, version, object, name)) {
            continue;
        }
        value = RenamedValue(row, value);
        if (row.convert) {
            value = row.convert(value);
        }
        if (row.newAttribute) {
            name = QString::fromLatin1(row.newAttribute);
        }
    }
    return {name, value};
}

QString DorvUnescapeOldLineBreaks(const QString& value)
{
    return DecodeLineBreaks(UnescapeXmlText(value));
}

DorvElementAction DorvFindElementAction(std::span<const DorvElementSubstitution> table, int32_t version,
                                        const QString& name, const DorvObjectClass* owner, int counter)
{
    DorvElementAction action;
    for (const DorvElementSubstitution& row : table) {
        if (version >= row.olderThan || !SameXmlName(name, QLatin1StringView(row.element))) {
            continue;
        }
        switch (row.rule) {
        case er_Skip:
            return {DorvElementAction::ea_Skip, nullptr, false};
        case er_BuildByCount:
            action.counted = true;
            if (row.index != counter) {
                continue;
            }
            break;
        case er_BuildByOwner:
            if (!owner || !DorvObjectIsOfClass(*owner, QLatin1StringView(row.ownerClass))) {
                continue;
            }
            break;
        case er_Build:
            break;
        }
        if (const DorvClassType* type =
                DorvObjectClass::GetClassReferenceByName(QString::fromLatin1(row.className))) {
            action.kind = DorvElementAction::ea_Build;
            action.type = type;
            return action;
        }
    }
    return action;
}
