#include "common/geometry/cutting_plane.h"

#include "common/core/dorv_stream.h"
#include "common/core/save_record.h"
#include "common/core/xml_values.h"
#include "common/core/xml_writer.h"
#include "common/geometry/plane_normal.h"
#include "common/geometry/span.h"

#include <cmath>

namespace {

constexpr double sameTolerance = 1e-6;

} // namespace

void DorvCuttingPlaneSaveDataType::Transfer(DorvRecordIo& io)
{
    io.Double(Ratio);
    io.Double(Length);
    io.Enum8(OffsetDefinitionType);
    io.Enum8(VAlignement);
    io.Enum8(HAlignement);
}

DorvCuttingPlaneClass::DorvCuttingPlaneClass(DorvCreateKey key, DorvObjectClass* parent)
    : DorvObjectClass(key, parent)
{}

DorvCuttingPlaneClass::~DorvCuttingPlaneClass() = default;

void DorvCuttingPlaneClass::MarkChanged()
{
    SetModified();
    SetToRedraw();
    SetToCalculate();
}

void DorvCuttingPlaneClass::Setratio(double ratio)
{
    if (std::fabs(ratio - data_.Ratio) <= sameTolerance) {
        return;
    }
    data_.Ratio = ratio;
    MarkChanged();
}

void DorvCuttingPlaneClass::Setlength(double length)
{
    if (std::fabs(length - data_.Length) <= sameTolerance) {
        return;
    }
    data_.Length = length;
    MarkChanged();
}

void DorvCuttingPlaneClass::SetoffsetDefinitionType(LengthDefinitionTypeSet type)
{
    if (type == data_.OffsetDefinitionType) {
        return;
    }
    data_.OffsetDefinitionType = type;
    MarkChanged();
}

void DorvCuttingPlaneClass::SetVAlignement(VAlignementTypeSet alignement)
{
    if (alignement == data_.VAlignement) {
        return;
    }
    data_.VAlignement = alignement;
    MarkChanged();
}

void DorvCuttingPlaneClass::SetHAlignement(HAlignementTypeSet alignement)
{
    if (alignement == data_.HAlignement) {
        return;
    }
    data_.HAlignement = alignement;
    MarkChanged();
}

double DorvCuttingPlaneClass::Getoffset() const
{
    if (data_.OffsetDefinitionType == ldt_Length) {
        return data_.Length;
    }
    return OwnerSpanLength().value_or(0) * data_.Ratio * 0.01;
}

std::optional<double> DorvCuttingPlaneClass::OwnerSpanLength() const
{
    if (const auto* span = GetParent<DorvBaseSpanClass>()) {
        return span->GetspanLength();
    }
    return std::nullopt;
}

bool DorvCuttingPlaneClass::GethasChanged() const
{
    return DorvObjectClass::GethasChanged() || (planeNormal_ && planeNormal_->GethasChanged()) ||
           std::fabs(data_.Length) > sameTolerance || std::fabs(data_.Ratio) > sameTolerance ||
           data_.VAlignement != va_Center || data_.HAlignement != ha_Center ||
           data_.OffsetDefinitionType != ldt_Length;
}

void DorvCuttingPlaneClass::CreateOwnedObjects()
{
    DorvObjectClass::CreateOwnedObjects();
    // A restore keeps the normal it has until the snapshot's own replaces it.
    if (!planeNormal_) {
        planeNormal_ = DorvCreate<DorvPlaneNormalClass>(this);
    }
}

void DorvCuttingPlaneClass::SaveObjects(DorvStream& stream)
{
    planeNormal_->SaveIt(stream);
    DorvObjectClass::SaveObjects(stream);
}

void DorvCuttingPlaneClass::RestoreIt(DorvObjectClass* parent, DorvStream& stream)
{
    DorvObjectClass::RestoreIt(parent, stream);
    ReadSaveRecord(stream, "DorvCuttingPlaneClass", [this](DorvRecordIo& io) { data_.Transfer(io); });
}

void DorvCuttingPlaneClass::SaveIt(DorvStream& stream)
{
    DorvObjectClass::SaveIt(stream);
    WriteSaveRecord(stream, [this](DorvRecordIo& io) { data_.Transfer(io); });
}

void DorvCuttingPlaneClass::RestoreObject(std::unique_ptr<DorvObjectClass> object)
{
    if (dynamic_cast<DorvPlaneNormalClass*>(object.get())) {
        SetOwned(planeNormal_,
                 std::unique_ptr<DorvPlaneNormalClass>(static_cast<DorvPlaneNormalClass*>(object.release())));
        return;
    }
    DorvObjectClass::RestoreObject(std::move(object));
}

void DorvCuttingPlaneClass::SaveXMLAttributes(DorvXmlAttributes& attributes)
{
    DorvObjectClass::SaveXMLAttributes(attributes);
    if (std::fabs(data_.Length) > sameTolerance) {
        attributes.setAttribute(QStringLiteral("Length"), XmlRealText(data_.Length));
    }
    if (std::fabs(data_.Ratio) > sameTolerance) {
        attributes.setAttribute(QStringLiteral("Ratio"), XmlRealText(data_.Ratio));
    }
    if (data_.VAlignement != va_Center) {
        attributes.setAttribute(QStringLiteral("VAlignement"), EnumName(data_.VAlignement));
    }
    if (data_.HAlignement != ha_Center) {
        attributes.setAttribute(QStringLiteral("HAlignement"), EnumName(data_.HAlignement));
    }
    if (data_.OffsetDefinitionType != ldt_Length) {
        attributes.setAttribute(QStringLiteral("OffsetDefinitionType"), EnumName(data_.OffsetDefinitionType));
    }
}

void DorvCuttingPlaneClass::SaveXMLObjects(DorvXmlDocumentWriter& writer, DorvProgressClass* progress)
{
    DorvObjectClass::SaveXMLObjects(writer, progress);
    if (planeNormal_->GethasChanged()) {
        planeNormal_->SaveToXML(writer);
    }
}

void DorvCuttingPlaneClass::RestoreAttribute(const QString& name, const QString& value)
{
    if (SameXmlName(name, QLatin1StringView("Length"))) {
        data_.Length = XmlToReal(value);
    } else if (SameXmlName(name, QLatin1StringView("Ratio"))) {
        data_.Ratio = XmlToReal(value);
    } else if (SameXmlName(name, QLatin1StringView("VAlignement"))) {
        data_.VAlignement = EnumFromName<VAlignementTypeSet>(value).value_or(data_.VAlignement);
    } else if (SameXmlName(name, QLatin1StringView("HAlignement"))) {
        data_.HAlignement = EnumFromName<HAlignementTypeSet>(value).value_or(data_.HAlignement);
    } else if (SameXmlName(name, QLatin1StringView("OffsetDefinitionType"))) {
        data_.OffsetDefinitionType =
            EnumFromName<LengthDefinitionTypeSet>(value).value_or(data_.OffsetDefinitionType);
    } else {
        DorvObjectClass::RestoreAttribute(name, value);
    }
}

void DorvCuttingPlaneClass::PastePropertiesTo(DorvObjectClass& target, bool copyName)
{
    DorvObjectClass::PastePropertiesTo(target, copyName);
    auto* plane = dynamic_cast<DorvCuttingPlaneClass*>(&target);
    if (!plane) {
        return;
    }
    plane->Setratio(data_.Ratio);
    plane->Setlength(data_.Length);
    plane->SetoffsetDefinitionType(data_.OffsetDefinitionType);
    plane->SetVAlignement(data_.VAlignement);
    plane->SetHAlignement(data_.HAlignement);
    planeNormal_->PastePropertiesTo(*plane->planeNormal_, copyName);
}
