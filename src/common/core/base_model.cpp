#include "common/core/base_model.h"

#include "common/core/dorv_stream.h"
#include "common/core/object_reader.h"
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

using R = DorvBaseModelSaveDataType;

// The version is read under its own rules and written as the newest; the paths belong to the running
// program. All four are copied by a paste.
constexpr DorvFieldRow<R> baseModelFields[] = {
    {"VersionNumber", nullptr, dfr_RunTime, dcr_Copy, DorvField<&R::VersionNumber>()},
    {"DataBaseSystemPath", nullptr, dfr_RunTime, dcr_Copy,
     DorvField<&R::DataBaseSystemPath, R::PathLength>()},
    {"DataPath", nullptr, dfr_RunTime, dcr_Copy, DorvField<&R::DataPath, R::PathLength>()},
    {"FileName", nullptr, dfr_RunTime, dcr_Copy, DorvField<&R::FileName, R::PathLength>()},
};

} // namespace

const DorvFieldTable<R>& R::Fields()
{
    static const DorvFieldTable<R> table("DorvBaseModelClass", baseModelFields);
    return table;
}

void DorvBaseModelClass::AfterCreate()
{
    Declared::AfterCreate();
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
    data_.DataBaseSystemPath = systemPath.left(PathLength);
    data_.DataPath = dataPath.left(PathLength);
    data_.FileName = fileName.left(PathLength);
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
        data_.VersionNumber = DecimalVersionNumber(value);
    } else if (SameXmlName(name, QLatin1StringView("VersionNumber"))) {
        data_.VersionNumber = IntegerVersionNumber(value);
    } else {
        Declared::RestoreAttribute(name, value);
    }
}

void RegisterBaseModelClasses()
{
    DorvObjectClass::RegisterClass<DorvBaseModelClass>();
}
