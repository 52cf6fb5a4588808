#pragma once

// An archive that lies about its entry's size, for the tests of what the program accepts from archives
// from outside.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtEndian>

#include <cstdint>
#include <utility>

// Lowers the uncompressed size that the local and the central header of the archive's first entry
// declare, leaving its data as it is: an entry that holds more than it says.
inline void UnderstateFirstEntrySize(const QString& archiveFile, uint32_t by)
{
    QFile file(archiveFile);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    for (const auto& [signature, sizeOffset] : {std::pair{"PK\x03\x04", 22}, std::pair{"PK\x01\x02", 24}}) {
        const qsizetype header = bytes.indexOf(QByteArray(signature, 4));
        ASSERT_GE(header, 0);
        auto* field = reinterpret_cast<uchar*>(bytes.data() + header + sizeOffset);
        qToLittleEndian<uint32_t>(qFromLittleEndian<uint32_t>(field) - by, field);
    }
    file.seek(0);
    file.write(bytes);
}
