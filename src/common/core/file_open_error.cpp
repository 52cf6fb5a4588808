#include "common/core/file_open_error.h"

#include "common/core/user_messages.h"

#include <QStringList>

#include <array>
#include <set>
#include <utility>

namespace {

struct FileOpenErrorText
{
    int32_t code;
    const char* message;
};

// %s stands for the file name; lines are separated by CR LF.
constexpr std::array<FileOpenErrorText, 8> FileOpenErrorTexts{{
    {foeJobFileNotFound, "Job File \"%s\" cannot be found.\r\n"
                         "Perhaps the file has been moved. Please select another Job file."},
    {foeSystemFileNotFound, "System File \"%s\" cannot be found.\r\n"
                            "Perhaps the file has been moved."},
    {foeJobFileCannotOpen, "Job File \"%s\" cannot be opened.\r\n"
                           "Please select another Job file."},
    {foeSystemFileCannotOpen, "System File \"%s\" cannot be opened.\r\n"
                              "Please contact Dorv Systems for help."},
    {foeJobFileNewerVersion,
     "File \"%s\" cannot be opened. It has been created or updated by newer version than\r\n"
     " currently installed.\r\n"
     "Please select another Job file or install the latest build of DORVsuite\r\n"
     "before attempting to open this project"},
    {foeSystemFileNewerVersion,
     "File \"%s\" cannot be opened. It has been created by newer version than currently installed.\r\n"
     "Please contact Dorv Systems for help.\r\n"
     "For more information, refer to the help system"},
    {foeSettingsFileEmpty,
     "File \"%s\" appears to be empty. If you continue new default data will now be created and saved.\r\n"
     "You can then restore this file using 'Backup>Restore DORVsuite System Data...'\r\n"
     "For more information on recovering files, refer to the help system"},
    {foeSettingsFileCorrupt,
     "File \"%s\" appears to be corrupt. New default data will now be created and saved.\r\n"
     "You can then restore this file using 'Backup>Restore DORVsuite System Data...'\r\n"
     "For more information on recovering files, refer to the help system"},
}};

// Codes up to this one are remembered once shown; codes 8 to 15 are reserved and show nothing.
constexpr int32_t LastRememberedCode = 15;

// Each message is shown once per run for each file: a second file with the same trouble is still told.
std::set<std::pair<int32_t, QString>>& ShownErrors()
{
    static std::set<std::pair<int32_t, QString>> shown;
    return shown;
}

} // namespace

QString FileOpenErrorMessage(const QString& fileName, int32_t code)
{
    for (const FileOpenErrorText& text : FileOpenErrorTexts) {
        if (text.code == code) {
            // One pass over the template: a "%s" inside the file name stays as it is.
            const QStringList pieces = QString::fromUtf8(text.message).split(QStringLiteral("%s"));
            return pieces.join(fileName);
        }
    }
    return {};
}

void ShowFileOpenError(const QString& fileName, int32_t code)
{
    if (code < 0 || code > LastRememberedCode) {
        return;
    }
    if (!ShownErrors().emplace(code, fileName).second) {
        return;
    }
    const QString message = FileOpenErrorMessage(fileName, code);
    if (!message.isEmpty()) {
        ShowDorvMessage(message, mtError);
    }
}

void ResetFileOpenErrors()
{
    ShownErrors().clear();
}
