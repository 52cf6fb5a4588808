#pragma once

// Compound-file fixtures written by a tool independent of the code under test: Debian's gsf (package
// libgsf-bin), whose "createole" turns a folder tree into a compound file with 512-byte sectors.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>

#include <vector>

inline bool GsfAvailable()
{
    return !QStandardPaths::findExecutable(QStringLiteral("gsf")).isEmpty();
}

inline bool WriteFileBytes(const QString& fileName, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    QFile file(fileName);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// One stream of a fixture: its path below the root with '/' between storages, and its content.
struct TFixtureStream
{
    QString path;
    QByteArray content;
};

// Writes the streams as files in a folder tree and has gsf turn the tree into a compound file.
// Returns the compound file's name, or an empty text when gsf failed.
inline QString MakeWithGsf(const QTemporaryDir& dir, const QString& name,
                           const std::vector<TFixtureStream>& streams, const QStringList& emptyStorages = {})
{
    const QString tree = dir.filePath(name + QStringLiteral(".tree"));
    QStringList topLevel;
    for (const TFixtureStream& stream : streams) {
        if (!WriteFileBytes(tree + QLatin1Char('/') + stream.path, stream.content))
            return {};
        topLevel.append(stream.path.section(QLatin1Char('/'), 0, 0));
    }
    for (const QString& storage : emptyStorages) {
        QDir().mkpath(tree + QLatin1Char('/') + storage);
        topLevel.append(storage.section(QLatin1Char('/'), 0, 0));
    }
    topLevel.removeDuplicates();
    const QString output = dir.filePath(name);
    QProcess gsf;
    gsf.setWorkingDirectory(tree);
    gsf.start(QStandardPaths::findExecutable(QStringLiteral("gsf")),
              QStringList{QStringLiteral("createole"), output} + topLevel);
    if (!gsf.waitForFinished(120000) || gsf.exitStatus() != QProcess::NormalExit || gsf.exitCode() != 0)
        return {};
    return output;
}
