#include <gtest/gtest.h>

#include "common/core/date_helpers.h"
#include "common/job/revision.h"
#include "support/model_round_trips.h"

#include <QDate>

#include <functional>

namespace {

// Class ID, the terminator of the (empty) children, then the base record of 188 bytes.
constexpr qsizetype RevisionRecordOffset = 4 + 4 + 188;

std::unique_ptr<DorvRevisionClass> NewRevision()
{
    return DorvCreate<DorvRevisionClass>(nullptr);
}

TEST(Revision, NewRevisionIsDatedTodayAndWritesAllFourAttributes)
{
    auto revision = NewRevision();
    EXPECT_EQ(revision->GetcreationDate(), DateTimeFromQDateTime(QDate::currentDate()));
    EXPECT_TRUE(revision->Getexpanded());
    revision->Setselected(true);
    EXPECT_EQ(AttributeNames(*revision),
              QStringList({"Description", "CreationDate", "UserName", "UserInitials"}));
}

TEST(Revision, DecodedDescriptionTidiesTheLines)
{
    struct Case
    {
        QString stored;
        QString decoded;
    };
    const Case cases[] = {
        {QStringLiteral("First\r\n\r\nLast\r\n"), QStringLiteral("First\r\n \r\nLast")},
        {QStringLiteral("  A \r\n B\r\n \r\n\r\n"), QStringLiteral("A\r\nB")},
        {QStringLiteral("  one line kept as it is "), QStringLiteral("  one line kept as it is ")},
        {QStringLiteral("   "), QString()},
    };
    for (const Case& c : cases) {
        auto revision = NewRevision();
        revision->Setdescription(c.stored);
        EXPECT_EQ(revision->GetDecodedDescription(), c.decoded) << qPrintable(c.stored);
    }
}

TEST(Revision, SettersCutTextsAndMarkOnlyARealChange)
{
    auto owner = DorvCreate<DorvObjectClass>(nullptr);
    auto revision = DorvCreate<DorvRevisionClass>(owner.get());
    struct Case
    {
        const char* what;
        std::function<void()> set;
        bool marks;
    };
    const QString long300 = QStringLiteral("abcdefghij").repeated(30);
    const Case cases[] = {
        {"long description", [&] { revision->Setdescription(long300); }, true},
        {"the same again", [&] { revision->Setdescription(long300); }, false},
        {"letter case", [&] { revision->Setdescription(long300.left(254) + u'E'); }, true},
        {"five initials", [&] { revision->SetuserInitials(QStringLiteral("ABCDE")); }, true},
        {"the same four", [&] { revision->SetuserInitials(QStringLiteral("ABCD")); }, false},
        {"user", [&] { revision->SetuserName(QStringLiteral("J. Smith")); }, true},
        {"date", [&] { revision->SetcreationDate(45000); }, true},
        {"same date", [&] { revision->SetcreationDate(45000); }, false},
    };
    for (const Case& c : cases) {
        owner->ReSetModified();
        revision->ReSetModified();
        c.set();
        EXPECT_EQ(revision->Getmodified(), c.marks) << c.what;
        EXPECT_EQ(owner->Getmodified(), c.marks) << c.what;
    }
    EXPECT_EQ(revision->Getdescription(), long300.left(254) + u'E');
    EXPECT_EQ(revision->GetuserInitials(), QStringLiteral("ABCD"));
}

TEST(Revision, SurvivesFileSnapshotAndPaste)
{
    auto revision = NewRevision();
    revision->Setname(QStringLiteral("R_1"));
    revision->Setdescription(QStringLiteral("Beams & joists\r\nre-sized"));
    revision->SetcreationDate(DateTimeFromQDateTime(QDate(2026, 3, 4)));
    revision->SetuserName(QStringLiteral("Jo <Eng>"));
    revision->SetuserInitials(QStringLiteral("JE"));
    revision->Setexpanded(false);

    const auto check = [](const DorvRevisionClass& copy) {
        EXPECT_EQ(copy.Getname(), QStringLiteral("R_1"));
        EXPECT_EQ(copy.Getdescription(), QStringLiteral("Beams & joists\r\nre-sized"));
        EXPECT_EQ(copy.GetcreationDate(), DateTimeFromQDateTime(QDate(2026, 3, 4)));
        EXPECT_EQ(copy.GetuserName(), QStringLiteral("Jo <Eng>"));
        EXPECT_EQ(copy.GetuserInitials(), QStringLiteral("JE"));
    };
    const QString xml = XmlOf(*revision);
    // The line break becomes "@&" before the escapes, which then escape its ampersand too.
    EXPECT_TRUE(xml.contains(QStringLiteral("Description=\"Beams ^1^ joists@^1^re-sized\"")))
        << qPrintable(xml);
    EXPECT_TRUE(xml.contains(QStringLiteral("CreationDate=\"04/03/2026\""))) << qPrintable(xml);
    auto fromFile = ReadXml<DorvRevisionClass>(xml);
    ASSERT_NE(fromFile, nullptr);
    check(*fromFile);
    EXPECT_TRUE(fromFile->Getexpanded()) << "the tree state is not in the file";

    auto fromSnapshot = SnapshotRoundTrip(*revision);
    ASSERT_NE(fromSnapshot, nullptr);
    check(*fromSnapshot);
    EXPECT_FALSE(fromSnapshot->Getexpanded());

    auto target = NewRevision();
    target->ReSetModified();
    revision->PastePropertiesTo(*target, true);
    check(*target);
    EXPECT_TRUE(target->Getmodified());
}

TEST(Revision, UnreadableDateGivesZero)
{
    auto read = ReadXml<DorvRevisionClass>(
        QStringLiteral("<DorvRevisionClass CreationDate=\"yesterday\" UserName=\"A\"/>"));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetcreationDate(), 0);
    EXPECT_EQ(read->GetuserName(), QStringLiteral("A"));
}

TEST(Revision, ARecordOfAnotherSizeIsRefused)
{
    auto revision = NewRevision();
    const QByteArray snapshot = SnapshotOf(*revision);
    const int32_t size = Int32At(snapshot, RevisionRecordOffset);
    ExpectRecordSizeRefused(snapshot, RevisionRecordOffset, size - 2, QStringLiteral("DorvRevisionClass"));
}

} // namespace
