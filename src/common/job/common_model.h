#pragma once

// DorvCommonModelClass, the direct base of the eight module models. It adds to the module model base the
// module's own front pages ("STD forms") stored in the module's file, the report kind those pages print
// with, and the hooks through which a module keeps its links to the job's bolt and weld catalogues.

#include "common/job/common_base_model.h"

#include <memory>

class DorvFrontPageCollectionClass;

// The job's top model, as far as the module models ask it for the job's catalogues.
class DorvJobCatalogueOwner
{
public:
    virtual DorvObjectClass* GetboltCollection() const = 0;

protected:
    DorvJobCatalogueOwner() = default;
    ~DorvJobCatalogueOwner() = default;
    DorvJobCatalogueOwner(const DorvJobCatalogueOwner&) = default;
    DorvJobCatalogueOwner& operator=(const DorvJobCatalogueOwner&) = default;
};

struct DorvCommonModelSaveDataType
{
    static const DorvFieldTable<DorvCommonModelSaveDataType>& Fields();
};

class DorvCommonModelClass : public DorvDeclaredFields<DorvCommonBaseModelClass, DorvCommonModelSaveDataType>
{
public:
    DorvCommonModelClass(DorvCreateKey key, DorvObjectClass* parent);
    ~DorvCommonModelClass() override;

    DorvFrontPageCollectionClass& GetpageCollection() const { return *pageCollection_; }
    // The bolt catalogue of the job's top model above; nullptr when the model is under none.
    DorvObjectClass* GetboltCollection() const;

    // The report kind the module's front pages print with.
    virtual ReportTypeSet GetpageReportType() const { return rt_None; }
    virtual void StoreSaveBoltData() {}
    virtual void StoreSaveWeldData() {}
    virtual void FixUpBoltData() {}
    virtual void FixUpWeldData() {}

    // Every member of the member list is told that the catalogue changed.
    void UpdateOnBoltDataChanged();
    void UpdateOnWeldDataChanged();

    void CreateLists() override;
    void SaveObjects(DorvStream& stream) override;
    // The page collection first, before the members.
    void SaveXMLObjects(DorvXmlDocumentWriter& writer, DorvProgressClass* progress) override;
    // A page collection replaces (and frees) the one held.
    void RestoreObject(std::unique_ptr<DorvObjectClass> object) override;
    void RenumberComponents() override;
    // Stamps the module's report kind on every page, so that pages of older files print as the module's.
    void FixUp() override;
    void DoBeforeUndoRedo() override;
    void PastePropertiesTo(DorvObjectClass& target, bool copyName) override;
    void ClearImages() override;
    void FixUpImages() override;

private:
    // Kept out of the model tree: the pages' changes are the collection's own.
    std::unique_ptr<DorvFrontPageCollectionClass> pageCollection_;
};
