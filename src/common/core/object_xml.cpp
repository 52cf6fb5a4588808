// How every model object writes itself into an XML data file and takes its attributes back.

#include "common/core/object.h"

#include "common/core/class_registry.h"
#include "common/core/xml_values.h"
#include "common/core/xml_writer.h"

#include <typeinfo>
#include <unordered_map>

namespace {

// The element name of an object: its class's name. The registry finds a name by a hash of the class's
// mangled name; a file holds very many objects of few classes, so the names are kept here by the
// address of their type, which the registry is asked about once.
const QString& ElementNameOf(const DorvObjectClass& object)
{
    static std::unordered_map<const std::type_info*, QString> names;
    const std::type_info& type = typeid(object);
    const auto [entry, added] = names.try_emplace(&type);
    if (added) {
        entry->second = DorvClassName(type);
    }
    return entry->second;
}

} // namespace

void DorvObjectClass::SaveToXML(DorvXmlDocumentWriter& writer, const QString& elementName,
                                DorvProgressClass* progress)
{
    const QString& name = elementName.isEmpty() ? ElementNameOf(*this) : elementName;
    DorvXmlAttributes& attributes = writer.ScratchAttributes();
    SaveXMLAttributes(attributes);
    writer.StartElement(name, attributes);
    SaveXMLObjects(writer, progress);
    writer.EndElement(name);
}

void DorvObjectClass::SaveXMLAttributes(DorvXmlAttributes& attributes)
{
    StoreSaveData();
    if (QStringView(Getname()).trimmed().compare(GetDefaultName(), Qt::CaseInsensitive) != 0) {
        attributes.setAttribute(QStringLiteral("Name"), XmlTextValue(Getname()));
    }
}

void DorvObjectClass::SaveXMLObjects(DorvXmlDocumentWriter& /*writer*/, DorvProgressClass* /*progress*/)
{
    ReSetModified();
}

void DorvObjectClass::RestoreAttribute(const QString& name, const QString& value)
{
    if (SameXmlName(name, QLatin1StringView("Name"))) {
        data_.Name = XmlToText(value, DorvObjectSaveDataType::NameLength);
    } else if (SameXmlName(name, QLatin1StringView("Color"))) {
        data_.Color = XmlToInteger(value);
    } else if (SameXmlName(name, QLatin1StringView("SaveNumber"))) {
        data_.SaveNumber = XmlToInteger(value);
    } else if (SameXmlName(name, QLatin1StringView("Visible"))) {
        data_.Visible = XmlToBoolean(value);
    }
}
