#include "common/job/common_model.h"
#include "front/front_pages.h"
#include "module_model_fixture.h"
#include "support/model_round_trips.h"

#include <gtest/gtest.h>

namespace {

// A member-design module: its front pages print as member-design reports.
class TestCommonModelClass : public DorvCommonModelClass
{
public:
    using DorvCommonModelClass::DorvCommonModelClass;

    ReportTypeSet GetpageReportType() const override { return rt_Comp; }
    DorvMemberClass* CreateAndAddMember(bool deleted) override
    {
        return AddCreatedMember(DorvCreate<TestModuleMemberClass>(this), deleted);
    }
};

// The job's top model, holding the bolt catalogue.
class TestCatalogueOwner : public DorvObjectClass, public DorvJobCatalogueOwner
{
public:
    using DorvObjectClass::DorvObjectClass;

    std::unique_ptr<DorvObjectClass> bolts = DorvCreate<DorvObjectClass>(nullptr);
    DorvObjectClass* GetboltCollection() const override { return bolts.get(); }
};

class CommonModel : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        DorvObjectClass::RegisterClass<TestModuleMemberClass>();
        DorvObjectClass::RegisterClass<TestCommonModelClass>();
    }

    // Two pages, named, one locked, and two marks where the module makes them.
    template <class Model>
    static std::unique_ptr<Model> ModelWithPages()
    {
        auto model = DorvCreate<Model>(nullptr);
        DorvFrontPageCollectionClass& pages = model->GetpageCollection();
        pages.CreateAndAddPage()->Setname(QStringLiteral("Cover"));
        DorvFrontPageClass* certificate = pages.CreateAndAddPage();
        certificate->Setname(QStringLiteral("Certificate"));
        certificate->Setlocked(true);
        certificate->SetreportType(rt_Foot);
        // The front page module's base makes no members.
        for (const char* mark : {"B1", "B2"}) {
            if (DorvMemberClass* member = model->CreateAndAddMember(false)) {
                member->SetmarkName(QString::fromLatin1(mark));
            }
        }
        return model;
    }

    static QStringList PageNames(const DorvCommonModelClass& model)
    {
        QStringList names;
        for (int index = 1; index <= model.GetpageCollection().GetnumberOfPages(); ++index) {
            names << model.GetpageCollection().GetPage(index)->Getname();
        }
        return names;
    }

    static void ExpectPagesOf(const DorvCommonModelClass& model, ReportTypeSet reportType)
    {
        EXPECT_EQ(PageNames(model), (QStringList{"Cover", "Certificate"}));
        const DorvFrontPageCollectionClass& pages = model.GetpageCollection();
        for (int index = 1; index <= pages.GetnumberOfPages(); ++index) {
            EXPECT_EQ(pages.GetPage(index)->GetreportType(), reportType) << "page " << index;
        }
        EXPECT_TRUE(pages.GetPage(2)->Getlocked());
        EXPECT_EQ(pages.GetPage(2)->GetinputIndex(), 2);
        EXPECT_EQ(pages.Getparent(), nullptr) << "the pages are kept out of the model tree";
        EXPECT_EQ(model.GetnumberOfMembers(), 2);
    }
};

TEST_F(CommonModel, PagesAreWrittenBeforeTheMembersAndTakeTheModulesReportTypeWhenRead)
{
    const auto model = ModelWithPages<TestCommonModelClass>();
    const QString xml = XmlOf(*model);
    const QStringList elements = ElementNames(xml);
    ASSERT_GE(elements.size(), 3);
    EXPECT_EQ(elements[1], QStringLiteral("DorvFrontPageCollectionClass"));
    EXPECT_LT(elements.indexOf(QStringLiteral("DorvFrontPageClass")),
              elements.indexOf(QStringLiteral("TestModuleMemberClass")));

    std::unique_ptr<TestCommonModelClass> read = ReadXml<TestCommonModelClass>(xml);
    ASSERT_NE(read, nullptr);
    read->RenumberComponents();
    read->FixUp();
    ExpectPagesOf(*read, rt_Comp);
}

TEST_F(CommonModel, TheFrontPageModuleKeepsPagesWithoutAReportType)
{
    const auto model = ModelWithPages<DorvCommonModelClass>();
    std::unique_ptr<DorvCommonModelClass> read = XmlRoundTrip(*model);
    ASSERT_NE(read, nullptr);
    read->FixUp();
    EXPECT_EQ(PageNames(*read), (QStringList{"Cover", "Certificate"}));
    EXPECT_EQ(read->GetpageCollection().GetPage(2)->GetreportType(), rt_None);
}

TEST_F(CommonModel, SnapshotsKeepThePagesAndRefuseARecordOfAnotherSize)
{
    const auto model = ModelWithPages<TestCommonModelClass>();
    std::unique_ptr<TestCommonModelClass> copy = SnapshotRoundTrip(*model);
    ASSERT_NE(copy, nullptr);
    ExpectPagesOf(*copy, rt_Comp);

    // The model's own record, its size field alone, ends the snapshot.
    const QByteArray bytes = SnapshotOf(*model);
    ExpectRecordSizeRefused(bytes, bytes.size() - 4, 8, QStringLiteral("DorvCommonModelClass"));
}

TEST_F(CommonModel, UndoRestoresThePagesInPlace)
{
    const auto model = ModelWithPages<TestCommonModelClass>();
    DorvStream stream;
    model->SaveIt(stream);
    model->GetpageCollection().RemovePage(model->GetpageCollection().GetPage(1));
    model->GetpageCollection().CreateAndAddPage()->Setname(QStringLiteral("Extra"));
    model->RestoreItUndoRedo(stream);
    ExpectPagesOf(*model, rt_Comp);
}

TEST_F(CommonModel, PastingCopiesThePagesIntoTheTargetsCollection)
{
    const auto model = ModelWithPages<TestCommonModelClass>();
    auto target = DorvCreate<TestCommonModelClass>(nullptr);
    target->GetpageCollection().CreateAndAddPage()->Setname(QStringLiteral("Old"));
    model->PastePropertiesTo(*target, true);
    EXPECT_EQ(PageNames(*target), (QStringList{"Cover", "Certificate"}));
    EXPECT_TRUE(target->GetpageCollection().GetPage(2)->Getlocked());
    EXPECT_EQ(target->GetpageCollection().GetPage(1)->Getparent(), &target->GetpageCollection());
}

TEST_F(CommonModel, TheBoltCatalogueIsTheTopModelsAboveAndNoneWithoutOne)
{
    const auto alone = DorvCreate<TestCommonModelClass>(nullptr);
    EXPECT_EQ(alone->GetboltCollection(), nullptr);

    const auto job = DorvCreate<TestCatalogueOwner>(nullptr);
    const auto folder = DorvCreate<DorvObjectClass>(job.get());
    const auto model = DorvCreate<TestCommonModelClass>(folder.get());
    EXPECT_EQ(model->GetboltCollection(), job->bolts.get());
}

TEST_F(CommonModel, CatalogueChangesReachEveryMemberOfTheList)
{
    const auto model = ModelWithPages<TestCommonModelClass>();
    model->CreateAndAddMember(true);
    model->UpdateOnBoltDataChanged();
    model->UpdateOnBoltDataChanged();
    model->UpdateOnWeldDataChanged();
    for (DorvMemberClass* member : model->GetmemberList()) {
        EXPECT_EQ(static_cast<TestModuleMemberClass*>(member)->boltChanges, 2);
        EXPECT_EQ(static_cast<TestModuleMemberClass*>(member)->weldChanges, 1);
    }
    EXPECT_EQ(static_cast<TestModuleMemberClass*>(model->GetDeletedMember(1))->boltChanges, 0);
}

} // namespace
