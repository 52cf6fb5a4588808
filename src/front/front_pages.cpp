#include "front/front_pages.h"

#include "common/core/date_helpers.h"
#include "common/job/member_models.h"

#include <QDateTime>

#include <cmath>

namespace {

using P = DorvFrontPageSaveDataType;

constexpr DorvFieldRow<P> pageFields[] = {
    {"Include", nullptr, dfr_RunTime, dcr_Copy, DorvField<&P::Include>()},
    {"CurrPrintToComps", nullptr, dfr_RunTime, dcr_Keep, DorvField<&P::CurrPrintToComps>()},
    {"PrintAsNewPage", nullptr, dfr_File, dcr_Copy, DorvField<&P::PrintAsNewPage>(), dww_NotDefault},
    {"PrintToNewPDF", nullptr, dfr_File, dcr_Copy, DorvField<&P::PrintToNewPDF>(), dww_NotDefault},
    {"PrintAsAssigned", nullptr, dfr_File, dcr_Copy, DorvField<&P::PrintAsAssigned>(), dww_NotDefault},
    {"PrintToComps", nullptr, dfr_File, dcr_Copy, DorvField<&P::PrintToComps>(), dww_NotDefault},
    {"InputIndex", nullptr, dfr_File, dcr_Keep, DorvField<&P::InputIndex>(), dww_NotDefault},
    {"DateCreated", nullptr, dfr_File, dcr_Copy, DorvField<&P::DateCreated>(DorvDateTimeField{}),
     dww_NotDefault},
    {"DateEdited", nullptr, dfr_File, dcr_Copy, DorvField<&P::DateEdited>(DorvDateTimeField{}),
     dww_NotDefault},
    {"ReportType", nullptr, dfr_File, dcr_Copy, DorvField<&P::ReportType>(), dww_NotDefault},
    {"Locked", nullptr, dfr_File, dcr_Copy, DorvField<&P::Locked>(), dww_NotDefault},
    {"Expanded", nullptr, dfr_RunTime, dcr_Keep, DorvField<&P::Expanded>()},
};

using C = DorvFrontPageCollectionSaveDataType;

constexpr DorvFieldRow<C> collectionFields[] = {
    {"currentPageIndex", nullptr, dfr_File, dcr_Copy, DorvField<&C::CurrentPageIndex>(), dww_Always},
};

double Now()
{
    return DateTimeFromQDateTime(QDateTime::currentDateTime());
}

template <class T>
void StoreMarking(DorvObjectClass& page, T& field, T value)
{
    if (field != value) {
        field = value;
        page.SetModified();
    }
}

// Dates are the same within a tenth of a second.
void StoreDateMarking(DorvObjectClass& page, double& field, double value)
{
    if (std::abs(field - value) > 1e-6) {
        field = value;
        page.SetModified();
    }
}

} // namespace

const DorvFieldTable<P>& P::Fields()
{
    static const DorvFieldTable<P> table("DorvFrontPageClass", pageFields);
    return table;
}

void DorvFrontPageClass::SetprintToComps(bool value)
{
    StoreMarking(*this, data_.PrintToComps, value);
}

void DorvFrontPageClass::Setlocked(bool value)
{
    StoreMarking(*this, data_.Locked, value);
}

void DorvFrontPageClass::SetdateCreated(double value)
{
    StoreDateMarking(*this, data_.DateCreated, value);
}

void DorvFrontPageClass::SetdateEdited(double value)
{
    StoreDateMarking(*this, data_.DateEdited, value);
}

// --- Collection ---

const DorvFieldTable<C>& C::Fields()
{
    static const DorvFieldTable<C> table("DorvFrontPageCollectionClass", collectionFields);
    return table;
}

DorvFrontPageCollectionClass::~DorvFrontPageCollectionClass() = default;

void DorvFrontPageCollectionClass::CreateLists()
{
    Declared::CreateLists();
    pages_ = std::make_unique<DorvFrontPageListClass>(this);
}

void DorvFrontPageCollectionClass::ClearLists()
{
    Declared::ClearLists();
    currentPage_.Clear();
    pages_->Clear();
}

DorvFrontPageClass* DorvFrontPageCollectionClass::CreateAndAddPage()
{
    int32_t highest = 0;
    for (const DorvFrontPageClass* page : *pages_) {
        highest = std::max(highest, page->GetinputIndex());
    }
    auto created = DorvCreate<DorvFrontPageClass>(this);
    DorvFrontPageClass* page = created.get();
    page->Setnumber(pages_->Add(std::move(created)));
    page->SetinputIndex(highest + 1);
    const double now = Now();
    page->SetdateCreated(now);
    page->SetdateEdited(now);
    SetModified();
    return page;
}

void DorvFrontPageCollectionClass::RemovePage(DorvFrontPageClass* page)
{
    if (pages_->Remove(page) > 0) {
        SetModified();
    }
}

bool DorvFrontPageCollectionClass::PageNameAlreadyExists(const QString& name,
                                                         const DorvFrontPageClass* page) const
{
    for (const DorvFrontPageClass* other : *pages_) {
        if (other != page && other->Getname().compare(name, Qt::CaseInsensitive) == 0) {
            return true;
        }
    }
    return false;
}

void DorvFrontPageCollectionClass::StoreSaveData()
{
    Declared::StoreSaveData();
    data_.CurrentPageIndex = currentPage_ ? pages_->IndexOf(currentPage_.Get()) : 0;
}

void DorvFrontPageCollectionClass::RenumberComponents()
{
    Declared::RenumberComponents();
    pages_->RenumberItems();
}

void DorvFrontPageCollectionClass::FixUp()
{
    Declared::FixUp();
    const int index = data_.CurrentPageIndex;
    currentPage_ = index >= 1 && index <= pages_->count() ? pages_->GetItem(index)
                   : pages_->isEmpty()                    ? nullptr
                                                          : pages_->GetItem(1);
    for (DorvFrontPageClass* page : *pages_) {
        page->FixUp();
    }
}

void DorvFrontPageCollectionClass::SaveObjects(DorvStream& stream)
{
    for (DorvFrontPageClass* page : *pages_) {
        page->SaveIt(stream);
    }
    Declared::SaveObjects(stream);
}

void DorvFrontPageCollectionClass::SaveXMLObjects(DorvXmlDocumentWriter& writer, DorvProgressClass* progress)
{
    DorvSaveItemsToXML(*pages_, writer, progress, QStringLiteral("Saving common pages data"));
    Declared::SaveXMLObjects(writer, progress);
}

void DorvFrontPageCollectionClass::RestoreObject(std::unique_ptr<DorvObjectClass> object)
{
    if (!pages_->TakeIfOfClass(object)) {
        Declared::RestoreObject(std::move(object));
    }
}

void DorvFrontPageCollectionClass::PastePropertiesTo(DorvObjectClass& target, bool copyName)
{
    Declared::PastePropertiesTo(target, copyName);
    auto* collection = dynamic_cast<DorvFrontPageCollectionClass*>(&target);
    if (!collection) {
        return;
    }
    for (DorvFrontPageClass* page : *pages_) {
        page->PastePropertiesTo(*collection->CreateAndAddPage(), true);
    }
}

void RegisterFrontClasses()
{
    DorvObjectClass::RegisterClass<DorvFrontPageClass>();
    DorvObjectClass::RegisterClass<DorvFrontPageCollectionClass>();
}
