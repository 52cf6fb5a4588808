#include "common/job/common_model.h"

#include "common/core/dorv_stream.h"
#include "front/front_pages.h"

const DorvFieldTable<DorvCommonModelSaveDataType>& DorvCommonModelSaveDataType::Fields()
{
    static const DorvFieldTable<DorvCommonModelSaveDataType> table("DorvCommonModelClass", {});
    return table;
}

DorvCommonModelClass::DorvCommonModelClass(DorvCreateKey key, DorvObjectClass* parent) : Declared(key, parent)
{}

DorvCommonModelClass::~DorvCommonModelClass() = default;

DorvObjectClass* DorvCommonModelClass::GetboltCollection() const
{
    for (const DorvObjectClass* above = Getparent(); above; above = above->Getparent()) {
        if (const auto* owner = dynamic_cast<const DorvJobCatalogueOwner*>(above)) {
            return owner->GetboltCollection();
        }
    }
    return nullptr;
}

void DorvCommonModelClass::UpdateOnBoltDataChanged()
{
    for (DorvMemberClass* member : GetmemberList()) {
        member->UpdateOnBoltDataChanged();
    }
}

void DorvCommonModelClass::UpdateOnWeldDataChanged()
{
    for (DorvMemberClass* member : GetmemberList()) {
        member->UpdateOnWeldDataChanged();
    }
}

void DorvCommonModelClass::CreateLists()
{
    Declared::CreateLists();
    SetOwnedUnparented(pageCollection_, DorvCreate<DorvFrontPageCollectionClass>(nullptr));
}

void DorvCommonModelClass::SaveObjects(DorvStream& stream)
{
    pageCollection_->SaveIt(stream);
    Declared::SaveObjects(stream);
}

void DorvCommonModelClass::SaveXMLObjects(DorvXmlDocumentWriter& writer, DorvProgressClass* progress)
{
    pageCollection_->SaveToXML(writer);
    Declared::SaveXMLObjects(writer, progress);
}

void DorvCommonModelClass::RestoreObject(std::unique_ptr<DorvObjectClass> object)
{
    if (dynamic_cast<DorvFrontPageCollectionClass*>(object.get())) {
        SetOwnedUnparented(pageCollection_,
                           std::unique_ptr<DorvFrontPageCollectionClass>(
                               static_cast<DorvFrontPageCollectionClass*>(object.release())));
    } else {
        Declared::RestoreObject(std::move(object));
    }
}

void DorvCommonModelClass::RenumberComponents()
{
    Declared::RenumberComponents();
    pageCollection_->RenumberComponents();
}

void DorvCommonModelClass::FixUp()
{
    Declared::FixUp();
    const ReportTypeSet reportType = GetpageReportType();
    for (int index = 1; index <= pageCollection_->GetnumberOfPages(); ++index) {
        pageCollection_->GetPage(index)->SetreportType(reportType);
    }
    pageCollection_->FixUp();
}

void DorvCommonModelClass::DoBeforeUndoRedo()
{
    Declared::DoBeforeUndoRedo();
    pageCollection_->DoBeforeUndoRedo();
}

void DorvCommonModelClass::PastePropertiesTo(DorvObjectClass& target, bool copyName)
{
    Declared::PastePropertiesTo(target, copyName);
    if (auto* model = dynamic_cast<DorvCommonModelClass*>(&target)) {
        pageCollection_->PastePropertiesTo(*model->pageCollection_, copyName);
    }
}

void DorvCommonModelClass::ClearImages()
{
    Declared::ClearImages();
    for (int index = 1; index <= pageCollection_->GetnumberOfPages(); ++index) {
        pageCollection_->GetPage(index)->ClearImages();
    }
}

void DorvCommonModelClass::FixUpImages()
{
    Declared::FixUpImages();
    for (int index = 1; index <= pageCollection_->GetnumberOfPages(); ++index) {
        pageCollection_->GetPage(index)->FixUpImages();
    }
}
