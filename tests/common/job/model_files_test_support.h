#pragma once

// Files for the common-data and member-model tests: a database folder of their own, fixtures written as
// the older programs wrote them, and the model a data file reads back as.

#include <gtest/gtest.h>

#include "common/core/module_readers.h"
#include "common/core/object.h"
#include "common/core/object_reader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <vector>

// Writes `text` as UTF-8 into `path`, creating the folders on the way.
inline void WriteTextFile(const QString& path, const QString& text)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.toUtf8());
}

inline QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A data file of `version` whose root element is `root` with `body` inside.
inline QString DataFileText(const QString& root, int version, const QString& body)
{
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n<%1 VersionNumber=\"%2\">"
               "%3</%1>\r\n")
        .arg(root)
        .arg(version)
        .arg(body);
}

// Files that a load from the database folder must refuse, each with a part of the message the user is
// shown: made by a newer version, damaged, or holding another kind of model than `root`.
struct RefusedFile
{
    const char* label;
    QString text;
    const char* message;
};

inline std::vector<RefusedFile> RefusedFiles(const QString& root)
{
    return {
        {"newer", DataFileText(root, 3065, QString()), "created by newer version"},
        {"damaged", QStringLiteral("<%1 VersionNumber=\"3064\"><DorvMemberModelGroupClass").arg(root),
         "cannot be opened"},
        {"another kind of file", DataFileText(QStringLiteral("DorvMemberModelGroupClass"), 3064, QString()),
         "cannot be opened"},
    };
}

// The model the data file `path` reads back as with the job files' reader; nullptr when it is of
// another class or cannot be read.
template <class T>
std::unique_ptr<T> ReadModelFile(const QString& path)
{
    DorvReadResult result =
        ReadObjectFile(path, DorvReaderFactoryOf<DorvReadBaseModelClass>(), nullptr, nullptr, nullptr);
    if (!result.reader || !dynamic_cast<T*>(result.reader->topObject())) {
        return nullptr;
    }
    return std::unique_ptr<T>(static_cast<T*>(result.reader->TakeTopObject().release()));
}

// A database folder of the test's own.
class DatabaseFolderFixture : public ::testing::Test
{
protected:
    QString Path(const QString& name) const { return QDir(folder_.path()).filePath(name); }
    QString Database() const { return folder_.path() + u'/'; }

    QTemporaryDir folder_;
};
