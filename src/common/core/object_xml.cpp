// How every model object writes itself into an XML data file and takes its attributes back.

#include "common/core/object.h"

#include "common/core/xml_values.h"
#include "common/core/xml_writer.h"

void DorvObjectClass::SaveToXML(DorvXmlDocumentWriter& writer, const QString& elementName,
                                DorvProgressClass* progress)
{
    const QString name = elementName.isEmpty() ? ClassName() : elementName;
    DorvXmlAttributes& attributes = writer.ScratchAttributes();
    SaveXMLAttributes(attributes);
    writer.StartElement(name, attributes);
    SaveXMLObjects(writer, progress);
    writer.EndElement(name);
}

void DorvObjectClass::SaveXMLAttributes(DorvXmlAttributes& attributes)
{
    StoreSaveData();
    if (Getname().trimmed().compare(GetDefaultName(), Qt::CaseInsensitive) != 0) {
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
