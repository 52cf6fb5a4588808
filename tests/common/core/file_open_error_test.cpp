#include <gtest/gtest.h>

#include "common/core/file_open_error.h"
#include "support/recording_message_sink.h"

namespace {

class FileOpenError : public ::testing::Test
{
protected:
    void SetUp() override { ResetFileOpenErrors(); }
    void TearDown() override { ResetFileOpenErrors(); }

    RecordingMessageSink sink;
};

} // namespace

TEST_F(FileOpenError, EachCodeHasItsOwnMessageWithTheFileName)
{
    const QString file = QStringLiteral("/jobs/Shed.3DJB");
    struct Case
    {
        int32_t code;
        QString message;
    };
    const Case cases[] = {
        {0, "Job File \"/jobs/Shed.3DJB\" cannot be found.\r\n"
            "Perhaps the file has been moved. Please select another Job file."},
        {1, "System File \"/jobs/Shed.3DJB\" cannot be found.\r\nPerhaps the file has been moved."},
        {2, "Job File \"/jobs/Shed.3DJB\" cannot be opened.\r\nPlease select another Job file."},
        {3, "System File \"/jobs/Shed.3DJB\" cannot be opened.\r\nPlease contact Dorv Systems for help."},
        {4,
         "File \"/jobs/Shed.3DJB\" cannot be opened. It has been created or updated by newer version than\r\n"
         " currently installed.\r\n"
         "Please select another Job file or install the latest build of DORVsuite\r\n"
         "before attempting to open this project"},
        {5, "File \"/jobs/Shed.3DJB\" cannot be opened. It has been created by newer version than currently "
            "installed.\r\n"
            "Please contact Dorv Systems for help.\r\n"
            "For more information, refer to the help system"},
        {6,
         "File \"/jobs/Shed.3DJB\" appears to be empty. If you continue new default data will now be created "
         "and saved.\r\n"
         "You can then restore this file using 'Backup>Restore DORVsuite System Data...'\r\n"
         "For more information on recovering files, refer to the help system"},
        {7,
         "File \"/jobs/Shed.3DJB\" appears to be corrupt. New default data will now be created and saved.\r\n"
         "You can then restore this file using 'Backup>Restore DORVsuite System Data...'\r\n"
         "For more information on recovering files, refer to the help system"},
    };
    QStringList expected;
    for (const Case& c : cases) {
        ShowFileOpenError(file, c.code);
        expected << c.message;
    }
    EXPECT_EQ(sink.messages, expected);
}

TEST_F(FileOpenError, AMessageIsShownOncePerRunForEachFile)
{
    ShowFileOpenError(QStringLiteral("a.3dta"), foeSystemFileCannotOpen);
    ShowFileOpenError(QStringLiteral("a.3dta"), foeSystemFileCannotOpen);
    ShowFileOpenError(QStringLiteral("a.3dta"), foeSystemFileNewerVersion);
    ShowFileOpenError(QStringLiteral("b.3dta"), foeSystemFileCannotOpen);
    ASSERT_EQ(sink.messages.size(), 3)
        << "the repeat for the same file is suppressed, other files still told";
    EXPECT_TRUE(sink.messages[0].contains("\"a.3dta\""));
    EXPECT_TRUE(sink.messages[1].contains("\"a.3dta\""));
    EXPECT_TRUE(sink.messages[2].contains("\"b.3dta\""));

    ResetFileOpenErrors();
    ShowFileOpenError(QStringLiteral("a.3dta"), foeSystemFileCannotOpen);
    EXPECT_EQ(sink.messages.size(), 4) << "a new run shows the message again";
}

TEST_F(FileOpenError, CodesWithoutAMessageShowNothing)
{
    for (const int32_t code : {8, 15, 16, 127, 128, -1, -1000}) {
        ShowFileOpenError(QStringLiteral("x.3DJB"), code);
        EXPECT_EQ(FileOpenErrorMessage(QStringLiteral("x.3DJB"), code), QString()) << code;
    }
    EXPECT_TRUE(sink.messages.isEmpty());
}

TEST_F(FileOpenError, AFileNameHoldingPercentSIsShownAsItIs)
{
    ShowFileOpenError(QStringLiteral("100%s.3DJB"), foeJobFileCannotOpen);
    EXPECT_EQ(sink.messages,
              QStringList{"Job File \"100%s.3DJB\" cannot be opened.\r\nPlease select another Job file."});
}
