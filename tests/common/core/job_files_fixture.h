#pragma once

// A temporary job folder for the tests of the job housekeeping: files written and read back by name,
// and the sorted listing of a folder.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdint>

// Bytes that deflate poorly, so that an archive of them is larger than the files' names alone.
inline QByteArray IncompressibleBytes(int seed, int size)
{
    QByteArray bytes;
    bytes.reserve(size);
    uint32_t state = static_cast<uint32_t>(seed) * 2654435761u + 7;
    for (int i = 0; i < size; ++i) {
        state = state * 1103515245u + 12345u;
        bytes.append(static_cast<char>((state >> 16) & 0xFF));
    }
    return bytes;
}

class JobFilesTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(root.isValid()); }

    QString Path(const QString& relative) const { return root.filePath(relative); }

    void Write(const QString& relative, const QByteArray& bytes) const
    {
        const QString path = Path(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        file.write(bytes);
    }

    QByteArray Read(const QString& relative) const
    {
        QFile file(Path(relative));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    bool Exists(const QString& relative) const { return QFileInfo::exists(Path(relative)); }

    // The names of the files (not folders) of a folder, sorted.
    QStringList Files(const QString& relative) const
    {
        QStringList names = QDir(Path(relative)).entryList(QDir::Files | QDir::Hidden);
        names.sort();
        return names;
    }

    QTemporaryDir root;
};
