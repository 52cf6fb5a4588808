#pragma once

// What the catalogue-file tests share: the file-error texts the user sees, as the loading frame of the
// material library gives them, and plain reads and writes of a file's bytes.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QString>

inline const QString CatalogueCannotOpenText = QStringLiteral("System File \"%1\" cannot be opened.\r\n"
                                                              "Please contact Dorv Systems for help.");
inline const QString CatalogueNewerVersionText =
    QStringLiteral("File \"%1\" cannot be opened. It has been created by newer version than currently "
                   "installed.\r\nPlease contact Dorv Systems for help.\r\nFor more information, refer to "
                   "the help system");

inline QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}
