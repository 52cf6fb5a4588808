#include "front/front_pages.h"
#include "support/model_round_trips.h"

#include <gtest/gtest.h>

namespace {

class FrontPages : public testing::Test
{
protected:
    std::unique_ptr<DorvFrontPageCollectionClass> pages = DorvCreate<DorvFrontPageCollectionClass>(nullptr);

    DorvFrontPageClass* Add(const QString& name)
    {
        DorvFrontPageClass* page = pages->CreateAndAddPage();
        page->Setname(name);
        return page;
    }
};

TEST_F(FrontPages, NewPagesFollowTheHighestInputIndexAndMarkTheCollection)
{
    Add(QStringLiteral("Cover"));
    DorvFrontPageClass* second = Add(QStringLiteral("Certificate"));
    second->SetinputIndex(7);
    pages->ReSetModified();
    DorvFrontPageClass* third = Add(QStringLiteral("Notes"));
    EXPECT_EQ(third->GetinputIndex(), 8);
    EXPECT_EQ(third->Getnumber(), 3);
    EXPECT_GT(third->GetdateCreated(), 0);
    EXPECT_EQ(third->GetdateCreated(), third->GetdateEdited());
    EXPECT_TRUE(pages->Getmodified());

    pages->ReSetModified();
    pages->RemovePage(second);
    EXPECT_EQ(pages->GetnumberOfPages(), 2);
    EXPECT_TRUE(pages->Getmodified());
}

TEST_F(FrontPages, PageNamesCompareWithoutCaseAndSkipThePageAsked)
{
    DorvFrontPageClass* cover = Add(QStringLiteral("Cover"));
    EXPECT_TRUE(pages->PageNameAlreadyExists(QStringLiteral("COVER"), nullptr));
    EXPECT_FALSE(pages->PageNameAlreadyExists(QStringLiteral("COVER"), cover));
    EXPECT_FALSE(pages->PageNameAlreadyExists(QStringLiteral("Cover 2"), nullptr));
}

TEST_F(FrontPages, TheCurrentPageComesBackByNumberOrFallsBackToTheFirst)
{
    Add(QStringLiteral("Cover"));
    Add(QStringLiteral("Certificate"));
    pages->FixUp();
    EXPECT_EQ(pages->GetcurrentPage(), pages->GetPage(1)) << "no stored number";

    std::unique_ptr<DorvFrontPageCollectionClass> read = XmlRoundTrip(*pages);
    ASSERT_NE(read, nullptr);
    read->FixUp();
    ASSERT_EQ(read->GetnumberOfPages(), 2);
    EXPECT_EQ(read->GetPage(2)->Getname(), QStringLiteral("Certificate"));
    EXPECT_EQ(read->GetcurrentPage(), read->GetPage(1));

    auto empty = DorvCreate<DorvFrontPageCollectionClass>(nullptr);
    empty->FixUp();
    EXPECT_EQ(empty->GetcurrentPage(), nullptr);
}

TEST_F(FrontPages, PageFieldsRoundTripThroughFilesAndSnapshots)
{
    DorvFrontPageClass* page = Add(QStringLiteral("Cover"));
    page->SetprintToComps(false);
    page->Setlocked(true);
    page->SetreportType(rt_Foot);
    page->SetdateEdited(45000.25);
    for (const bool snapshot : {false, true}) {
        std::unique_ptr<DorvFrontPageCollectionClass> copy =
            snapshot ? SnapshotRoundTrip(*pages) : XmlRoundTrip(*pages);
        ASSERT_NE(copy, nullptr);
        ASSERT_EQ(copy->GetnumberOfPages(), 1);
        const DorvFrontPageClass& read = *copy->GetPage(1);
        EXPECT_FALSE(read.GetprintToComps()) << "snapshot " << snapshot;
        EXPECT_TRUE(read.Getlocked());
        EXPECT_EQ(read.GetreportType(), rt_Foot);
        EXPECT_DOUBLE_EQ(read.GetdateEdited(), 45000.25);
        EXPECT_EQ(read.GetinputIndex(), 1);
    }
}

} // namespace
