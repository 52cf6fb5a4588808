#include <gtest/gtest.h>

#include "materials/missing_entries.h"
#include "support/model_round_trips.h"

#include <functional>

namespace {

// A catalogue as the timber catalogue will hold its records: its timber and support material records in
// one list, looked up and created by the catalogue.
class TestMatchCatalogue : public DorvDeclaredParts<DorvObjectClass, TestMatchCatalogue>
{
public:
    using Declared::Declared;

    MatchMissingMaterialClass* FindMatchMissingMaterial(const QString& missingName, bool createNew)
    {
        return FindMatchMissingIn<MatchMissingTimberMaterialClass>(*records_, missingName, createNew);
    }
    MatchMissingMaterialListClass& records() { return *records_; }

    void CreateLists() override
    {
        Declared::CreateLists();
        records_ = std::make_unique<MatchMissingMaterialListClass>(this);
    }

private:
    friend Declared;
    static const DorvOwnedParts<TestMatchCatalogue>& Parts()
    {
        static constexpr DorvOwnedPart<TestMatchCatalogue> parts[] = {
            DorvOwnedItems<&TestMatchCatalogue::records_>("records", dow_Always),
        };
        static constexpr DorvOwnedParts<TestMatchCatalogue> table(parts);
        return table;
    }

    std::unique_ptr<MatchMissingMaterialListClass> records_;
};

class MissingEntriesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        static const bool registered = [] {
            DorvObjectClass::RegisterClass<TestMatchCatalogue>();
            return true;
        }();
        (void)registered;
        catalogue = DorvCreate<TestMatchCatalogue>(nullptr);
    }

    // A timber record for "Oregon" with one record of every kind below it, added in the order grade,
    // size, width, depth: the file order must not follow the order of adding.
    MatchMissingTimberMaterialClass* AddFullTimberRecord()
    {
        auto* record = static_cast<MatchMissingTimberMaterialClass*>(
            catalogue->FindMatchMissingMaterial(QStringLiteral("Oregon"), true));
        record->SetreplName(QStringLiteral("Radiata Pine"));
        record->CreateAndAddMatchMissingGrade(QStringLiteral("F5"))->SetreplName(QStringLiteral("MGP10"));
        record->CreateAndAddMatchMissingSize(QStringLiteral("LVL 240"))
            ->SetreplName(QStringLiteral("LVL 300"));
        record->CreateAndAddMatchMissingWidth(QStringLiteral("38"))->SetreplName(QStringLiteral("35"));
        record->CreateAndAddMatchMissingDepth(QStringLiteral("100"))->SetreplName(QStringLiteral("90"));
        return record;
    }

    std::unique_ptr<TestMatchCatalogue> catalogue;
};

// -------------------- Lookup rules --------------------

// The same rule on each of the four lists of a timber record: the first record whose missing name equals
// the name without regard to case; none without "create new"; with it, a new last record with no
// replacement.
TEST_F(MissingEntriesTest, LookupFindsTheFirstRecordIgnoringCaseAndCreatesOnlyWhenAsked)
{
    auto record = DorvCreate<MatchMissingTimberMaterialClass>(nullptr);
    using Add = std::function<MatchMissingClass*(const QString&)>;
    using Find = std::function<MatchMissingClass*(const QString&, bool)>;
    using Count = std::function<int()>;
    struct Case
    {
        const char* kind;
        Add add;
        Find find;
        Count count;
    };
    MatchMissingTimberMaterialClass& r = *record;
    const Case cases[] = {
        {"grade", [&](const QString& n) { return r.CreateAndAddMatchMissingGrade(n); },
         [&](const QString& n, bool c) { return r.FindMatchMissingGrade(n, c); },
         [&] { return r.GetnumberOfMatchMissingGrades(); }},
        {"size", [&](const QString& n) { return r.CreateAndAddMatchMissingSize(n); },
         [&](const QString& n, bool c) { return r.FindMatchMissingSize(n, c); },
         [&] { return r.GetnumberOfMatchMissingSizes(); }},
        {"depth", [&](const QString& n) { return r.CreateAndAddMatchMissingDepth(n); },
         [&](const QString& n, bool c) { return r.FindMatchMissingDepth(n, c); },
         [&] { return r.GetnumberOfMatchMissingDepths(); }},
        {"width", [&](const QString& n) { return r.CreateAndAddMatchMissingWidth(n); },
         [&](const QString& n, bool c) { return r.FindMatchMissingWidth(n, c); },
         [&] { return r.GetnumberOfMatchMissingWidths(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        MatchMissingClass* first = c.add(QStringLiteral("gl8"));
        first->SetreplName(QStringLiteral("GL10"));
        // Two records of one missing name, as a file may hold them: the first is found.
        c.add(QStringLiteral("GL8"))->SetreplName(QStringLiteral("GL12"));
        c.add(QStringLiteral("GL17"));
        ASSERT_EQ(c.count(), 3);

        EXPECT_EQ(c.find(QStringLiteral("GL8"), false), first);
        EXPECT_EQ(c.find(QStringLiteral("GL8"), true), first);
        EXPECT_EQ(c.find(QStringLiteral("GL18"), false), nullptr);
        EXPECT_EQ(c.count(), 3);

        MatchMissingClass* created = c.find(QStringLiteral("GL18"), true);
        ASSERT_NE(created, nullptr);
        EXPECT_EQ(c.count(), 4);
        EXPECT_EQ(created->GetorigName(), QStringLiteral("GL18"));
        EXPECT_TRUE(created->GetreplName().isEmpty());
        EXPECT_EQ(c.find(QStringLiteral("gl18"), false), created);
    }
    // Each kind went to its own list.
    EXPECT_EQ(record->GetMatchMissingGrade(4)->GetorigName(), QStringLiteral("GL18"));
    EXPECT_EQ(record->GetMatchMissingWidth(1)->GetreplName(), QStringLiteral("GL10"));
}

TEST_F(MissingEntriesTest, CatalogueLookupFollowsTheSameRule)
{
    MatchMissingMaterialClass* oregon = catalogue->FindMatchMissingMaterial(QStringLiteral("Oregon"), true);
    ASSERT_NE(dynamic_cast<MatchMissingTimberMaterialClass*>(oregon), nullptr);
    EXPECT_EQ(catalogue->FindMatchMissingMaterial(QStringLiteral("OREGON"), true), oregon);
    EXPECT_EQ(catalogue->FindMatchMissingMaterial(QStringLiteral("Jarrah"), false), nullptr);
    EXPECT_EQ(catalogue->records().count(), 1);
    EXPECT_EQ(oregon->Getparent(), catalogue.get());
}

// -------------------- Recording a choice --------------------

// The update dialogs find or create the material record, set its replacement, then the record below it:
// each choice marks the catalogue modified, so that the next save keeps it. Creating a record alone marks
// nothing.
TEST_F(MissingEntriesTest, RecordingAReplacementMarksTheCatalogueModified)
{
    auto* oregon = static_cast<MatchMissingTimberMaterialClass*>(
        catalogue->FindMatchMissingMaterial(QStringLiteral("Oregon"), true));
    EXPECT_FALSE(catalogue->Getmodified()) << "an empty record is no choice";
    oregon->SetreplName(QStringLiteral("Radiata Pine"));
    EXPECT_TRUE(catalogue->Getmodified());

    struct Case
    {
        const char* kind;
        std::function<MatchMissingClass*()> findOrCreate;
    };
    const Case cases[] = {
        {"grade", [&] { return oregon->FindMatchMissingGrade(QStringLiteral("F5"), true); }},
        {"product code", [&] { return oregon->FindMatchMissingSize(QStringLiteral("LVL 240"), true); }},
        {"depth", [&] { return oregon->FindMatchMissingDepth(QStringLiteral("100"), true); }},
        {"width", [&] { return oregon->FindMatchMissingWidth(QStringLiteral("38"), true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        catalogue->ReSetModified();
        oregon->ReSetModified();
        MatchMissingClass* below = c.findOrCreate();
        EXPECT_FALSE(catalogue->Getmodified());
        below->SetreplName(QStringLiteral("chosen"));
        EXPECT_TRUE(below->Getmodified());
        EXPECT_TRUE(oregon->Getmodified());
        EXPECT_TRUE(catalogue->Getmodified());
        EXPECT_EQ(below->Getparent(), oregon);
    }
}

// -------------------- Files and snapshots --------------------

TEST_F(MissingEntriesTest, MaterialRecordsWriteTheirListsDerivedFirst)
{
    MatchMissingTimberMaterialClass* timber = AddFullTimberRecord();
    EXPECT_EQ(ElementNames(XmlOf(*timber)),
              QStringList({"MatchMissingTimberMaterialClass", "MatchMissingDepthClass",
                           "MatchMissingWidthClass", "MatchMissingSizeClass", "MatchMissingGradeClass"}));
    const QString xml = XmlOf(*timber);
    EXPECT_TRUE(xml.contains(QStringLiteral("OrigName=\"Oregon\" ReplName=\"Radiata Pine\"")))
        << qPrintable(xml);

    struct Case
    {
        std::function<std::unique_ptr<MatchMissingSteelMaterialClass>()> make;
        QStringList written;
    };
    const Case cases[] = {
        {[] { return DorvCreate<MatchMissingSteelMaterialClass>(nullptr); },
         {"MatchMissingSteelMaterialClass", "MatchMissingSizeClass", "MatchMissingGradeClass"}},
        {[] { return DorvCreate<MatchMissingConcreteMaterialClass>(nullptr); },
         {"MatchMissingConcreteMaterialClass", "MatchMissingSizeClass", "MatchMissingGradeClass"}},
    };
    for (const Case& c : cases) {
        auto record = c.make();
        record->CreateAndAddMatchMissingGrade(QStringLiteral("300PLUS"));
        record->CreateAndAddMatchMissingSize(QStringLiteral("310UB40"));
        EXPECT_EQ(ElementNames(XmlOf(*record)), c.written);
    }
}

// Every record returns to the list of its kind from the file and from a snapshot, in the same order.
TEST_F(MissingEntriesTest, CatalogueRecordsSurviveFileAndSnapshot)
{
    AddFullTimberRecord();
    catalogue->FindMatchMissingMaterial(QStringLiteral("Jarrah"), true);
    const auto check = [](TestMatchCatalogue& copy) {
        ASSERT_EQ(copy.records().count(), 2);
        auto* oregon = dynamic_cast<MatchMissingTimberMaterialClass*>(copy.records().GetItem(1));
        ASSERT_NE(oregon, nullptr);
        EXPECT_EQ(oregon->GetreplName(), QStringLiteral("Radiata Pine"));
        ASSERT_EQ(oregon->GetnumberOfMatchMissingGrades(), 1);
        ASSERT_EQ(oregon->GetnumberOfMatchMissingSizes(), 1);
        ASSERT_EQ(oregon->GetnumberOfMatchMissingDepths(), 1);
        ASSERT_EQ(oregon->GetnumberOfMatchMissingWidths(), 1);
        EXPECT_EQ(oregon->GetMatchMissingGrade(1)->GetreplName(), QStringLiteral("MGP10"));
        EXPECT_EQ(oregon->GetMatchMissingSize(1)->GetreplName(), QStringLiteral("LVL 300"));
        EXPECT_EQ(oregon->GetMatchMissingDepth(1)->GetreplName(), QStringLiteral("90"));
        EXPECT_EQ(oregon->GetMatchMissingWidth(1)->GetreplName(), QStringLiteral("35"));
        EXPECT_EQ(copy.records().GetItem(2)->GetorigName(), QStringLiteral("Jarrah"));
    };
    auto fromFile = XmlRoundTrip(*catalogue);
    ASSERT_NE(fromFile, nullptr);
    check(*fromFile);
    auto fromSnapshot = SnapshotRoundTrip(*catalogue);
    ASSERT_NE(fromSnapshot, nullptr);
    check(*fromSnapshot);
}

// Support material records, which nothing in the system adds, come back from the file as they were.
TEST_F(MissingEntriesTest, SupportMaterialRecordsAreWrittenBackUnchanged)
{
    auto record = DorvCreate<MatchMissingSupportMaterialClass>(nullptr);
    record->SetorigName(QStringLiteral("Old Steel Post"));
    record->SetreplName(QStringLiteral("SHS Post & Plate"));
    record->CreateAndAddMatchMissingGrade(QStringLiteral("C350"))->SetreplName(QStringLiteral("C450"));
    catalogue->records().Add(std::move(record));
    const QString written = XmlOf(*catalogue);
    EXPECT_TRUE(written.contains(QStringLiteral("ReplName=\"SHS Post ^1^ Plate\""))) << qPrintable(written);

    auto read = ReadXml<TestMatchCatalogue>(written);
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(read->records().count(), 1);
    EXPECT_NE(dynamic_cast<MatchMissingSupportMaterialClass*>(read->records().GetItem(1)), nullptr);
    EXPECT_EQ(XmlOf(*read), written);
}

} // namespace
