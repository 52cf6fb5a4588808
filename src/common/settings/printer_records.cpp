#include "common/settings/printer_records.h"

#include "common/core/save_record.h"
#include "common/core/text_helpers.h"
#include "common/core/xml_values.h"
#include "common/core/xml_writer.h"

// ---------------------------------------------------------------------------------------------------
// Paper sizes

void DorvPaperSizeSaveDataType::Transfer(DorvRecordIo& io)
{
    io.Int32(PageWidth);
    io.Int32(PageHeight);
}

int32_t DorvPaperSizeClass::RecordSize()
{
    DorvPaperSizeSaveDataType record;
    return SaveRecordSize([&record](DorvRecordIo& io) { record.Transfer(io); });
}

void DorvPaperSizeClass::RestoreIt(DorvObjectClass* parent, DorvStream& stream)
{
    DorvObjectClass::RestoreIt(parent, stream);
    ReadSaveRecord(stream, "DorvPaperSizeClass", [this](DorvRecordIo& io) { data_.Transfer(io); });
}

void DorvPaperSizeClass::SaveIt(DorvStream& stream)
{
    DorvObjectClass::SaveIt(stream);
    WriteSaveRecord(stream, [this](DorvRecordIo& io) { data_.Transfer(io); });
}

void DorvPaperSizeClass::SaveXMLAttributes(DorvXmlAttributes& attributes)
{
    DorvObjectClass::SaveXMLAttributes(attributes);
    attributes.setAttribute(QStringLiteral("PageWidth"), XmlIntegerText(data_.PageWidth));
    attributes.setAttribute(QStringLiteral("PageHeight"), XmlIntegerText(data_.PageHeight));
}

void DorvPaperSizeClass::RestoreAttribute(const QString& name, const QString& value)
{
    if (SameXmlName(name, QLatin1StringView("PageWidth"))) {
        data_.PageWidth = XmlToInteger(value);
    } else if (SameXmlName(name, QLatin1StringView("PageHeight"))) {
        data_.PageHeight = XmlToInteger(value);
    } else {
        DorvObjectClass::RestoreAttribute(name, value);
    }
}

// ---------------------------------------------------------------------------------------------------
// Printers

void DorvPrinterSaveDataType::Transfer(DorvRecordIo& io)
{
    io.Bool(IsConnected);
}

int32_t DorvPrinterClass::RecordSize()
{
    DorvPrinterSaveDataType record;
    return SaveRecordSize([&record](DorvRecordIo& io) { record.Transfer(io); });
}

DorvPaperSizeClass* DorvPrinterClass::GetPaperSizeByName(const QString& name) const
{
    for (DorvObjectClass* item : *paperSizes_) {
        if (SameTextIgnoringAsciiCase(item->Getname(), name)) {
            return static_cast<DorvPaperSizeClass*>(item);
        }
    }
    return nullptr;
}

DorvPaperSizeClass* DorvPrinterClass::CreateAndAddPaperSize()
{
    auto paperSize = DorvCreate<DorvPaperSizeClass>(this);
    DorvPaperSizeClass* added = paperSize.get();
    paperSizes_->Add(std::move(paperSize));
    return added;
}

void DorvPrinterClass::CreateLists()
{
    DorvObjectClass::CreateLists();
    paperSizes_ = std::make_unique<DorvPaperSizeListClass>(this);
}

void DorvPrinterClass::SaveObjects(DorvStream& stream)
{
    for (DorvObjectClass* paperSize : *paperSizes_) {
        paperSize->SaveIt(stream);
    }
    DorvObjectClass::SaveObjects(stream);
}

void DorvPrinterClass::RestoreIt(DorvObjectClass* parent, DorvStream& stream)
{
    DorvObjectClass::RestoreIt(parent, stream);
    ReadSaveRecord(stream, "DorvPrinterClass", [this](DorvRecordIo& io) { data_.Transfer(io); });
}

void DorvPrinterClass::SaveIt(DorvStream& stream)
{
    DorvObjectClass::SaveIt(stream);
    WriteSaveRecord(stream, [this](DorvRecordIo& io) { data_.Transfer(io); });
}

void DorvPrinterClass::SaveXMLAttributes(DorvXmlAttributes& attributes)
{
    DorvObjectClass::SaveXMLAttributes(attributes);
    attributes.setAttribute(QStringLiteral("IsConnected"), XmlBooleanText(data_.IsConnected));
}

void DorvPrinterClass::SaveXMLObjects(DorvXmlDocumentWriter& writer, DorvProgressClass* progress)
{
    DorvObjectClass::SaveXMLObjects(writer, progress);
    for (DorvObjectClass* paperSize : *paperSizes_) {
        paperSize->SaveToXML(writer);
    }
}

void DorvPrinterClass::RestoreAttribute(const QString& name, const QString& value)
{
    if (SameXmlName(name, QLatin1StringView("IsConnected"))) {
        data_.IsConnected = XmlToBoolean(value);
        return;
    }
    DorvObjectClass::RestoreAttribute(name, value);
}

void DorvPrinterClass::RestoreObject(std::unique_ptr<DorvObjectClass> object)
{
    if (paperSizes_->TakeIfOfClass(object)) {
    }
}
