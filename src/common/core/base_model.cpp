#include "common/core/base_model.h"

#include "common/core/dorv_stream.h"
#include "common/core/object_reader.h"
#include "common/core/save_record.h"
#include "common/core/xml_values.h"
#include "common/core/xml_writer.h"

#include <cmath>
#include <limits>

namespace {

// A version that is no number would be read as the oldest and have every upgrade run over the file.
[[noreturn]] void RefuseVersion(const QString& value)
{
    throw EInvalidDataFileException(QStringLiteral("the data version \"%1\" is no version").arg(value));
}

// The oldest files give the version as a decimal number: 3.05 is version 3050.
int32_t DecimalVersionNumber(const QString& value)
{
    double version = 0;
    try {
        version = std::round(XmlToReal(value) * 1000);
    } catch (const EConvertError&) {
        RefuseVersion(value);
    }
    if (!std::isfinite(version) || version < std::numeric_limits<int32_t>::min() ||
        version > std::numeric_limits<int32_t>::max()) {
        RefuseVersion(value);
    }
    return static_cast<int32_t>(version);
}

int32_t IntegerVersionNumber(const QString& value)
{
    try {
        return XmlToInteger(value);
    } catch (const EConvertError&) {
        RefuseVersion(value);
    }
}

} // namespace

void DorvBaseModelClass::AfterCreate()
{
    DorvObjectClass::AfterCreate();
    // Changes inside the model mark the model and stop there.
    SetmodifyParent(false);
}

void DorvBaseModelClass::AddVersionNumber(DorvXmlAttributes& attributes)
{
    attributes.setAttribute(QStringLiteral("VersionNumber"), XmlIntegerText(CurrentDataVersion));
}

void DorvBaseModelClass::SetDataPaths(const QString& systemPath, const QString& dataPath,
                                      const QString& fileName)
{
    dataBaseSystemPath_ = systemPath.left(PathLength);
    dataPath_ = dataPath.left(PathLength);
    fileName_ = fileName.left(PathLength);
}

void DorvBaseModelClass::SaveToFile(const QString& fileName, DorvProgressClass* progress)
{
    DorvXmlDocumentWriter writer(fileName);
    writer.StartDocument();
    SaveRootToXML(writer, progress);
    writer.EndDocument();
}

void DorvBaseModelClass::SaveRootToXML(DorvXmlDocumentWriter& writer, DorvProgressClass* progress,
                                       const QString& elementName)
{
    // Every number by which objects refer to one another is made current before anything is written.
    RenumberComponents();
    SaveToXML(writer, elementName, progress);
}

void DorvBaseModelClass::RestoreAttribute(const QString& name, const QString& value)
{
    if (SameXmlName(name, QLatin1StringView("MVersionNumber"))) {
        versionNumber_ = DecimalVersionNumber(value);
    } else if (SameXmlName(name, QLatin1StringView("VersionNumber"))) {
        versionNumber_ = IntegerVersionNumber(value);
    } else {
        DorvObjectClass::RestoreAttribute(name, value);
    }
}

void DorvBaseModelClass::TransferRecord(DorvRecordIo& io)
{
    io.Int32(versionNumber_);
    io.Text(dataBaseSystemPath_, PathLength);
    io.Text(dataPath_, PathLength);
    io.Text(fileName_, PathLength);
}

void DorvBaseModelClass::SaveIt(DorvStream& stream)
{
    DorvObjectClass::SaveIt(stream);
    WriteSaveRecord(stream, [this](DorvRecordIo& io) { TransferRecord(io); });
}

void DorvBaseModelClass::RestoreIt(DorvObjectClass* parent, DorvStream& stream)
{
    DorvObjectClass::RestoreIt(parent, stream);
    ReadSaveRecord(stream, "DorvBaseModelClass", [this](DorvRecordIo& io) { TransferRecord(io); });
}

void DorvBaseModelClass::PastePropertiesTo(DorvObjectClass& target, bool copyName)
{
    DorvObjectClass::PastePropertiesTo(target, copyName);
    if (auto* model = dynamic_cast<DorvBaseModelClass*>(&target)) {
        model->versionNumber_ = versionNumber_;
        model->dataBaseSystemPath_ = dataBaseSystemPath_;
        model->dataPath_ = dataPath_;
        model->fileName_ = fileName_;
    }
}

void RegisterBaseModelClasses()
{
    DorvObjectClass::RegisterClass<DorvBaseModelClass>();
}
