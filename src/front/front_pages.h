#pragma once

// Front pages ("STD forms"): designed pages printed before, after or around a report. A page keeps its
// print switches, its dates and the report kind it prints with; a page collection keeps the pages of one
// file in entry order with the current page. Every module model holds one collection for the extra
// forms stored in the module's file; the page layouts and their pictures come with the page designer.

#include "common/core/declared_fields.h"
#include "common/core/editing_types.h"
#include "common/core/object_link.h"
#include "common/core/object_list.h"

#include <QString>

#include <cstdint>
#include <memory>

struct DorvFrontPageSaveDataType
{
    bool Include = false;
    bool CurrPrintToComps = false;
    bool PrintAsNewPage = false;
    bool PrintToNewPDF = false;
    bool PrintAsAssigned = false;
    bool PrintToComps = true;
    int32_t InputIndex = 0;
    double DateCreated = 0;
    double DateEdited = 0;
    ReportTypeSet ReportType = rt_STD;
    bool Locked = false;
    bool Expanded = true;

    static const DorvFieldTable<DorvFrontPageSaveDataType>& Fields();
};

class DorvFrontPageClass : public DorvDeclaredFields<DorvObjectClass, DorvFrontPageSaveDataType>
{
public:
    using Declared::Declared;

    const DorvFrontPageSaveDataType& GetsaveData() const { return data_; }
    ReportTypeSet GetreportType() const { return data_.ReportType; }
    // Stores the kind without marking the page: it is stamped on every load.
    void SetreportType(ReportTypeSet reportType) { data_.ReportType = reportType; }
    bool GetprintToComps() const { return data_.PrintToComps; }
    void SetprintToComps(bool value);
    bool Getlocked() const { return data_.Locked; }
    void Setlocked(bool value);
    int32_t GetinputIndex() const { return data_.InputIndex; }
    void SetinputIndex(int32_t index) { data_.InputIndex = index; }
    double GetdateCreated() const { return data_.DateCreated; }
    void SetdateCreated(double value);
    double GetdateEdited() const { return data_.DateEdited; }
    void SetdateEdited(double value);

    // The page's pictures (spreadsheet, PDF and CAD images) belong to its layout; a page without a
    // layout holds none to free or reload.
    virtual void ClearImages() {}
    virtual void FixUpImages() {}
};

class DorvFrontPageListClass : public DorvOwnedList<DorvFrontPageClass>
{
public:
    using DorvOwnedList<DorvFrontPageClass>::DorvOwnedList;
};

struct DorvFrontPageCollectionSaveDataType
{
    int32_t CurrentPageIndex = 0;

    static const DorvFieldTable<DorvFrontPageCollectionSaveDataType>& Fields();
};

class DorvFrontPageCollectionClass
    : public DorvDeclaredFields<DorvObjectClass, DorvFrontPageCollectionSaveDataType>
{
public:
    using Declared::Declared;
    ~DorvFrontPageCollectionClass() override;

    int GetnumberOfPages() const { return pages_->count(); }
    // 1-based; outside the list it raises the list error.
    DorvFrontPageClass* GetPage(int index) const { return pages_->GetItem(index); }
    DorvFrontPageClass* GetcurrentPage() const { return currentPage_.Get(); }
    // A new page at the end: the next input index, created and edited now; the collection is marked
    // modified.
    DorvFrontPageClass* CreateAndAddPage();
    void RemovePage(DorvFrontPageClass* page);
    // A page other than `page` has the name, without regard to case.
    bool PageNameAlreadyExists(const QString& name, const DorvFrontPageClass* page) const;

    void CreateLists() override;
    void ClearLists() override;
    void StoreSaveData() override;
    void RenumberComponents() override;
    void FixUp() override;
    void SaveObjects(DorvStream& stream) override;
    void SaveXMLObjects(DorvXmlDocumentWriter& writer, DorvProgressClass* progress) override;
    void RestoreObject(std::unique_ptr<DorvObjectClass> object) override;
    // The base copy, then every page appended to the target's pages with its name.
    void PastePropertiesTo(DorvObjectClass& target, bool copyName) override;

private:
    DorvLink<DorvFrontPageClass> currentPage_{this};
    std::unique_ptr<DorvFrontPageListClass> pages_;
};

// Registers the front page classes.
void RegisterFrontClasses();
