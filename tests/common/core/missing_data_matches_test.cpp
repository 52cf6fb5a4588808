#include <gtest/gtest.h>

#include "support/model_round_trips.h"

#include "base/dorv_exception.h"
#include "common/core/dorv_stream.h"
#include "common/core/missing_data_matches.h"
#include "common/core/object_reader.h"
#include "common/core/xml_writer.h"

#include <QBuffer>
#include <QtEndian>

namespace {

// Class ID, the terminator of the (empty) children, then the base record of 188 bytes.
constexpr qsizetype MatchRecordOffset = 4 + 4 + 188;

} // namespace

TEST(MatchMissingRecord, HoldsTwoEightyCharacterNames)
{
    // recordSize 4 bytes + 2 x (80 + 1) UTF-16 code units = 4 + 324 = 328, already a multiple of 4.
    EXPECT_EQ(MatchMissingClass::RecordSize(), 328);

    auto match = DorvCreate<MatchMissingClass>(nullptr);
    match->SetorigName(QStringLiteral("F7"));
    match->SetreplName(QStringLiteral("MGP10"));
    const QByteArray record = SnapshotOf(*match).mid(MatchRecordOffset);
    ASSERT_EQ(record.size(), 328);
    EXPECT_EQ(qFromLittleEndian<int32_t>(record.constData()), 328);
    EXPECT_EQ(qFromLittleEndian<uint16_t>(record.constData() + 4), u'F');
    EXPECT_EQ(qFromLittleEndian<uint16_t>(record.constData() + 4 + 162), u'M')
        << "second name after 81 code units";

    DorvStream stream(SnapshotOf(*match));
    const auto restored = DorvObjectClass::RestoreFromStream(stream, nullptr, false);
    const auto* copy = dynamic_cast<const MatchMissingClass*>(restored.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetorigName(), "F7");
    EXPECT_EQ(copy->GetreplName(), "MGP10");
}

TEST(MatchMissingRecord, ARecordOfAnotherSizeIsRefused)
{
    auto match = DorvCreate<MatchMissingClass>(nullptr);
    ExpectRecordSizeRefused(SnapshotOf(*match), MatchRecordOffset, 324, QStringLiteral("MatchMissingClass"));
}

TEST(MatchMissing, NamesAreCutTo80AndOnlyARealChangeMarks)
{
    auto owner = DorvCreate<DorvObjectClass>(nullptr);
    auto match = DorvCreate<MatchMissingClass>(owner.get());
    EXPECT_TRUE(match->GetorigName().isEmpty());
    EXPECT_TRUE(match->GetreplName().isEmpty());

    const QString ninety = QStringLiteral("0123456789").repeated(9);
    match->SetreplName(ninety);
    EXPECT_EQ(match->GetreplName(), ninety.left(80));
    EXPECT_TRUE(owner->Getmodified());

    struct Case
    {
        QString name;
        bool marks;
    };
    const Case cases[] = {
        {ninety.left(80), false},        // the same name again
        {ninety, false},                 // the same after the cut
        {QStringLiteral("mgp10"), true}, // a new name
        {QStringLiteral("MGP10"), true}, // differs only in letter case
        {QStringLiteral("MGP10"), false},
    };
    for (const Case& c : cases) {
        owner->ReSetModified();
        match->ReSetModified();
        match->SetreplName(c.name);
        EXPECT_EQ(match->Getmodified(), c.marks) << c.name.toStdString();
        EXPECT_EQ(owner->Getmodified(), c.marks) << c.name.toStdString();
    }
    owner->ReSetModified();
    match->SetorigName(QStringLiteral("F17"));
    EXPECT_TRUE(owner->Getmodified());
}

TEST(MatchMissing, DataFilesKeepBothNames)
{
    struct Case
    {
        QString origName;
        QString replName;
        const char* written; // the attributes as they appear in the file
    };
    const Case cases[] = {
        {QString(), QString(), "OrigName=\"\" ReplName=\"\""},
        {QStringLiteral("M12 & M16"), QStringLiteral("M16"), "OrigName=\"M12 ^1^ M16\" ReplName=\"M16\""},
        {QStringLiteral("0123456789").repeated(9), QStringLiteral("x"), "ReplName=\"x\""},
    };
    for (const Case& c : cases) {
        auto match = DorvCreate<MatchMissingClass>(nullptr);
        match->SetorigName(c.origName);
        match->SetreplName(c.replName);
        const QByteArray xml = XmlBytesOf(*match);
        // The data files are UTF-16 little-endian.
        const QString text =
            QString::fromUtf16(reinterpret_cast<const char16_t*>(xml.constData()), xml.size() / 2);
        EXPECT_TRUE(text.contains(QString::fromLatin1(c.written))) << text.toStdString();

        const auto read = ReadXmlBytes<MatchMissingClass>(xml);
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->GetorigName(), c.origName.left(80));
        EXPECT_EQ(read->GetreplName(), c.replName);
    }

    // Attribute names are read without regard to case, and a longer value is cut when read.
    const QString longName = QStringLiteral("abcdefghij").repeated(9);
    const auto read =
        ReadXmlBytes<MatchMissingClass>("<?xml version=\"1.0\"?>\r\n<MatchMissingClass origname=\"" +
                                        longName.toUtf8() + "\" REPLNAME=\"a^1^b\"/>\r\n");
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetorigName(), longName.left(80));
    EXPECT_EQ(read->GetreplName(), "a&b");
}

TEST(MatchMissingList, OwnsItsPairsWithOneBasedAccess)
{
    MatchMissingListClass list(nullptr);
    for (const char* name : {"F5", "F7"}) {
        auto match = DorvCreate<MatchMissingClass>(nullptr);
        match->SetorigName(QString::fromLatin1(name));
        list.Add(std::move(match));
    }
    static_assert(std::is_base_of_v<DorvOwnedListBase, MatchMissingListClass>);
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(list.GetItem(1)->GetorigName(), "F5");
    EXPECT_EQ(list.GetItem(2)->GetorigName(), "F7");
}
