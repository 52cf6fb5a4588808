#include "common/settings/rounding.h"

#include "common/core/dorv_stream.h"
#include "common/core/number_format.h"
#include "common/core/save_record.h"
#include "common/core/text_helpers.h"
#include "common/core/xml_values.h"
#include "common/core/xml_writer.h"

// -------------------- DorvRoundingClass --------------------

void DorvRoundingSaveDataType::Transfer(DorvRecordIo& io)
{
    io.Int32(SignficantDigits1);
    io.Int32(SignficantDigits2);
    io.Double(RoundUpTo);
}

void DorvRoundingClass::SetRounding(int32_t digits1, int32_t digits2, double roundUpTo)
{
    data_.SignficantDigits1 = digits1;
    data_.SignficantDigits2 = digits2;
    data_.RoundUpTo = roundUpTo;
}

QString DorvRoundingClass::GetString(double value) const
{
    return FloatToStrRounded(data_.SignficantDigits1, data_.SignficantDigits2, value, data_.RoundUpTo);
}

QString DorvRoundingClass::GetString(const QString& text) const
{
    double value = 0;
    if (!TryTextToFloat(text, value)) {
        return text;
    }
    return GetString(value);
}

void DorvRoundingClass::RestoreIt(DorvObjectClass* parent, DorvStream& stream)
{
    DorvObjectClass::RestoreIt(parent, stream);
    ReadSaveRecord(stream, "DorvRoundingClass", [this](DorvRecordIo& io) { data_.Transfer(io); });
}

void DorvRoundingClass::SaveIt(DorvStream& stream)
{
    DorvObjectClass::SaveIt(stream);
    WriteSaveRecord(stream, [this](DorvRecordIo& io) { data_.Transfer(io); });
}

void DorvRoundingClass::SaveXMLAttributes(DorvXmlAttributes& attributes)
{
    DorvObjectClass::SaveXMLAttributes(attributes);
    attributes.setAttribute(QStringLiteral("SignficantDigits1"), XmlIntegerText(data_.SignficantDigits1));
    attributes.setAttribute(QStringLiteral("SignficantDigits2"), XmlIntegerText(data_.SignficantDigits2));
    attributes.setAttribute(QStringLiteral("RoundUpTo"), XmlRealText(data_.RoundUpTo));
}

void DorvRoundingClass::RestoreAttribute(const QString& name, const QString& value)
{
    if (SameXmlName(name, QLatin1StringView("SignficantDigits1"))) {
        data_.SignficantDigits1 = XmlToInteger(value);
    } else if (SameXmlName(name, QLatin1StringView("SignficantDigits2"))) {
        data_.SignficantDigits2 = XmlToInteger(value);
    } else if (SameXmlName(name, QLatin1StringView("RoundUpTo"))) {
        data_.RoundUpTo = XmlToReal(value);
    } else {
        DorvObjectClass::RestoreAttribute(name, value);
    }
}

void DorvRoundingClass::PastePropertiesTo(DorvObjectClass& target, bool copyName)
{
    DorvObjectClass::PastePropertiesTo(target, copyName);
    if (auto* rounding = dynamic_cast<DorvRoundingClass*>(&target)) {
        rounding->data_ = data_;
    }
}

// -------------------- DorvFileDataClass --------------------

void DorvFileDataSaveDataType::Transfer(DorvRecordIo& io)
{
    io.Text(LastFileName, TextLength);
    io.Text(LastDataPath1, TextLength);
    io.Text(LastDataPath2, TextLength);
}

void DorvFileDataClass::SetlastFileName(const QString& fileName)
{
    if (fileName == data_.LastFileName) {
        return;
    }
    data_.LastFileName = fileName.left(DorvFileDataSaveDataType::TextLength);
    SetModified();
}

void DorvFileDataClass::SetlastDataPath(const QString& dataPath)
{
    if (dataPath == GetlastDataPath()) {
        return;
    }
    SplitPathFields(dataPath, DorvFileDataSaveDataType::TextLength, data_.LastDataPath1, data_.LastDataPath2);
    SetModified();
}

void DorvFileDataClass::RestoreIt(DorvObjectClass* parent, DorvStream& stream)
{
    DorvObjectClass::RestoreIt(parent, stream);
    ReadSaveRecord(stream, "DorvFileDataClass", [this](DorvRecordIo& io) { data_.Transfer(io); });
}

void DorvFileDataClass::SaveIt(DorvStream& stream)
{
    DorvObjectClass::SaveIt(stream);
    WriteSaveRecord(stream, [this](DorvRecordIo& io) { data_.Transfer(io); });
}

void DorvFileDataClass::SaveXMLAttributes(DorvXmlAttributes& attributes)
{
    DorvObjectClass::SaveXMLAttributes(attributes);
    attributes.setAttribute(QStringLiteral("LastFileName"), XmlTextValue(data_.LastFileName));
    attributes.setAttribute(QStringLiteral("LastDataPath1"), XmlTextValue(data_.LastDataPath1));
    attributes.setAttribute(QStringLiteral("LastDataPath2"), XmlTextValue(data_.LastDataPath2));
}

void DorvFileDataClass::RestoreAttribute(const QString& name, const QString& value)
{
    constexpr int width = DorvFileDataSaveDataType::TextLength;
    if (SameXmlName(name, QLatin1StringView("LastFileName"))) {
        data_.LastFileName = XmlToText(value, width);
    } else if (SameXmlName(name, QLatin1StringView("LastDataPath1"))) {
        data_.LastDataPath1 = XmlToText(value, width);
    } else if (SameXmlName(name, QLatin1StringView("LastDataPath2"))) {
        data_.LastDataPath2 = XmlToText(value, width);
    } else {
        DorvObjectClass::RestoreAttribute(name, value);
    }
}

void DorvFileDataClass::PastePropertiesTo(DorvObjectClass& target, bool copyName)
{
    DorvObjectClass::PastePropertiesTo(target, copyName);
    if (auto* entry = dynamic_cast<DorvFileDataClass*>(&target)) {
        entry->SetlastFileName(GetlastFileName());
        entry->SetlastDataPath(GetlastDataPath());
    }
}
