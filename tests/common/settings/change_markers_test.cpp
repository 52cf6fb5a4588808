#include <gtest/gtest.h>

#include "base/dorv_exception.h"
#include "common/core/date_helpers.h"
#include "common/core/file_open_error.h"
#include "common/core/xml_values.h"
#include "common/settings/change_markers.h"
#include "settings_test_helpers.h"
#include "support/recording_message_sink.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

using Marker = DorvSystemDataChangeClass;

class ChangeMarkerFolder : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ResetFileOpenErrors();
    }

    QString Folder() const { return dir.path() + u'/'; }

    QTemporaryDir dir;
    RecordingMessageSink sink;
};

TEST(ChangeMarker, NeverStampedMarkerReadsZeroAndWritesItsDate)
{
    const auto marker = DorvCreate<Marker>(nullptr);
    EXPECT_EQ(marker->GetsavedDateTime(), 0.0);
    // Day 0 is 30 December 1899 at midnight, written as the date alone.
    const QString text = XmlOf(*marker);
    EXPECT_TRUE(text.contains(QStringLiteral("<DorvSystemDataChangeClass SavedDateTime=\"30/12/1899\"")))
        << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("VersionNumber")));
    const auto read = XmlRoundTrip(*marker);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->GetsavedDateTime(), 0.0);
    // No version in the file means the current one, so that no upgrade step applies.
    EXPECT_EQ(read->GetversionNumber(), CurrentDataVersion);
}

TEST(ChangeMarker, StampedTimeReadsBackToTheSecond)
{
    auto marker = DorvCreate<Marker>(nullptr);
    // 05/06/2023 14:30:15 is 45082 days after 30/12/1899 plus 52215 of 86400 seconds.
    const double stamped = DateTimeFromQDateTime(QDate(2023, 6, 5), QTime(14, 30, 15));
    EXPECT_NEAR(stamped, 45082.0 + 52215.0 / 86400.0, 1e-9);
    marker->SetsavedDateTime(stamped);
    EXPECT_TRUE(XmlOf(*marker).contains(QStringLiteral("SavedDateTime=\"05/06/2023 14:30:15\"")));
    const auto read = XmlRoundTrip(*marker);
    EXPECT_NEAR(read->GetsavedDateTime(), stamped, 1e-9);
    const auto restored = SnapshotRoundTrip(*marker);
    ASSERT_TRUE(restored);
    EXPECT_EQ(restored->GetsavedDateTime(), stamped);
    // A text that is no date-time gives 0.
    const auto unreadable = ReadXmlBytes<Marker>(ElementDocument(
        QStringLiteral("DorvSystemDataChangeClass"), QStringLiteral("savedDateTime=\"yesterday\"")));
    ASSERT_TRUE(unreadable);
    EXPECT_EQ(unreadable->GetsavedDateTime(), 0.0);
}

TEST_F(ChangeMarkerFolder, FolderWithoutMarkerGivesANewOne)
{
    EXPECT_EQ(LoadSystemDataChange(Folder(), nullptr)->GetsavedDateTime(), 0.0);
    EXPECT_EQ(LoadCommonDataChange(Folder(), nullptr)->GetsavedDateTime(), 0.0);
    EXPECT_TRUE(sink.messages.isEmpty());
}

TEST_F(ChangeMarkerFolder, StampingWritesTheCurrentTimeIntoEachMarkerFile)
{
    const struct
    {
        const char* fileName;
        std::unique_ptr<Marker> (*load)(const QString&, DorvProgressClass*);
    } markers[] = {
        {"DorvSystemDataChange.3sys", LoadSystemDataChange},
        {"DorvCommonDataChange.3sys", LoadCommonDataChange},
    };
    for (const auto& m : markers) {
        SCOPED_TRACE(m.fileName);
        // The file holds the time to the second.
        const double before = DateTimeFromQDateTime(QDateTime::currentDateTime()) - 1.0 / 86400.0;
        StampDataChangeMarker(Folder(), QString::fromLatin1(m.fileName));
        const double after = DateTimeFromQDateTime(QDateTime::currentDateTime());
        ASSERT_TRUE(QFileInfo::exists(Folder() + QString::fromLatin1(m.fileName)));
        const auto marker = m.load(Folder(), nullptr);
        EXPECT_GE(marker->GetsavedDateTime(), before);
        EXPECT_LE(marker->GetsavedDateTime(), after);
        EXPECT_FALSE(marker->Getmodified());
    }
}

TEST_F(ChangeMarkerFolder, MarkerFileThatHoldsNoMarkerGivesANewOne)
{
    for (const QByteArray& content : {QByteArray(), QByteArray("not a marker"),
                                      ElementDocument(QStringLiteral("DorvRoundingClass"), QString())}) {
        QFile file(Folder() + Marker::SystemDataFileName);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
        file.close();
        EXPECT_EQ(LoadSystemDataChange(Folder(), nullptr)->GetsavedDateTime(), 0.0) << content.toStdString();
    }
}

TEST_F(ChangeMarkerFolder, MarkerThatFailsToReadIsToldAndRaises)
{
    const QString fileName = Folder() + Marker::CommonDataFileName;
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(ElementDocument(QStringLiteral("DorvSystemDataChangeClass"), QStringLiteral("Color=\"x\"")));
    file.close();
    EXPECT_THROW(LoadCommonDataChange(Folder(), nullptr), EConvertError);
    ASSERT_EQ(sink.messages.size(), 1);
    EXPECT_EQ(sink.messages[0], FileOpenErrorMessage(fileName, foeSystemFileCannotOpen));
}

} // namespace
