#include <gtest/gtest.h>

#include "common/core/dorv_exception.h"
#include "common/settings/rounding.h"
#include "settings_test_helpers.h"

namespace {

std::unique_ptr<DorvRoundingClass> Rounding(int digits1, int digits2, double roundUpTo)
{
    auto rounding = DorvCreate<DorvRoundingClass>(nullptr);
    rounding->SetRounding(digits1, digits2, roundUpTo);
    return rounding;
}

// Values worked by hand: below the threshold the first count of decimals, from it up the second, and
// only the first while the threshold is 0.
TEST(Rounding, FormatsWithTheDecimalsOfItsRange)
{
    const struct
    {
        int digits1;
        int digits2;
        double roundUpTo;
        double value;
        const char* expected;
    } cases[] = {
        {2, 1, 10, 3.14159, "3.14"},                             // force
        {2, 1, 10, 12.34, "12.3"},   {1, 0, 10, 9.96, "10.0"},   // distance: 9.96 is below 10, so one decimal
        {1, 0, 10, 12.6, "13"},      {2, 0, 0, 12.347, "12.35"}, // stress ratio: threshold 0
        {2, 1, 10, -12.34, "-12.3"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Rounding(c.digits1, c.digits2, c.roundUpTo)->GetString(c.value),
                  QString::fromLatin1(c.expected))
            << c.value;
    }
    const auto force = Rounding(2, 1, 10);
    EXPECT_EQ(force->GetString(QStringLiteral("abc")), QStringLiteral("abc"));
    EXPECT_EQ(force->GetString(QStringLiteral("2.5")), QStringLiteral("2.50"));
}

TEST(Rounding, FileSnapshotAndCopy)
{
    const auto rounding = Rounding(3, 1, 2.5);
    const QString text = DocumentText(XmlBytesOf(*rounding));
    EXPECT_TRUE(
        text.contains(QStringLiteral("SignficantDigits1=\"3\" SignficantDigits2=\"1\" RoundUpTo=\"2.5\"")));
    const auto read = ReadXmlBytes<DorvRoundingClass>(XmlBytesOf(*rounding));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->GetsignficantDigits1(), 3);
    EXPECT_EQ(read->GetroundUpTo(), 2.5);
    const auto restored = SnapshotRoundTrip(*rounding);
    ASSERT_TRUE(restored);
    EXPECT_EQ(SnapshotOf(*restored), SnapshotOf(*rounding));
    const auto target = Rounding(1, 1, 1);
    rounding->PastePropertiesTo(*target, true);
    EXPECT_EQ(SnapshotOf(*target), SnapshotOf(*rounding));
    EXPECT_THROW(ReadXmlBytes<DorvRoundingClass>(ElementDocument(QStringLiteral("DorvRoundingClass"),
                                                                 QStringLiteral("RoundUpTo=\"ten\""))),
                 EConvertError);
}

// -------------------- Recent jobs --------------------

TEST(RecentFile, FolderLongerThanOneFieldContinuesInTheSecond)
{
    const auto entry = DorvCreate<DorvFileDataClass>(nullptr);
    const struct
    {
        qsizetype length;
        qsizetype first;
        qsizetype second;
    } cases[] = {{10, 10, 0}, {255, 255, 0}, {256, 255, 1}, {510, 255, 255}};
    for (const auto& c : cases) {
        const QString folder = QString(c.length - 1, u'd') + u'/';
        entry->SetlastDataPath(folder);
        EXPECT_EQ(entry->GetlastDataPath(), folder) << c.length;
        EXPECT_TRUE(entry->Getmodified()) << c.length; // writing the entry clears the mark again
        const QString text = DocumentText(XmlBytesOf(*entry));
        EXPECT_TRUE(text.contains(QStringLiteral("LastDataPath1=\"%1\"").arg(folder.left(c.first))))
            << c.length;
        EXPECT_TRUE(text.contains(QStringLiteral("LastDataPath2=\"%1\"").arg(folder.mid(c.first, c.second))))
            << c.length;
    }
}

TEST(RecentFile, ReadsBackAndCopies)
{
    const auto entry = DorvCreate<DorvFileDataClass>(nullptr);
    entry->SetlastFileName(QStringLiteral("House & Garage"));
    entry->SetlastDataPath(QStringLiteral("/jobs/2024/"));
    const auto read = ReadXmlBytes<DorvFileDataClass>(XmlBytesOf(*entry));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->GetlastFileName(), QStringLiteral("House & Garage"));
    EXPECT_EQ(read->GetlastDataPath(), QStringLiteral("/jobs/2024/"));
    const auto restored = SnapshotRoundTrip(*entry);
    ASSERT_TRUE(restored);
    EXPECT_EQ(restored->GetlastFileName(), QStringLiteral("House & Garage"));
    const auto copy = DorvCreate<DorvFileDataClass>(nullptr);
    entry->PastePropertiesTo(*copy, true);
    EXPECT_EQ(copy->GetlastDataPath(), QStringLiteral("/jobs/2024/"));
    EXPECT_TRUE(copy->Getmodified());
}

} // namespace
