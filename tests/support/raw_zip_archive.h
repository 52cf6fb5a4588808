#pragma once

// Zip archives written straight through libzip, entry names as given: archives "from outside" for the
// tests of what the program accepts from them (unsafe names, foreign entries), independent of the
// program's own zip layer.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QString>

#include <utility>
#include <vector>

#include <zip.h>

inline void WriteRawArchive(const QString& archiveFile,
                            const std::vector<std::pair<const char*, QByteArray>>& entries)
{
    int code = 0;
    zip_t* archive = zip_open(QFile::encodeName(archiveFile).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    ASSERT_NE(archive, nullptr);
    for (const auto& [name, content] : entries) {
        zip_source_t* source =
            zip_source_buffer(archive, content.constData(), static_cast<zip_uint64_t>(content.size()), 0);
        ASSERT_GE(zip_file_add(archive, name, source, ZIP_FL_ENC_UTF_8), 0);
    }
    ASSERT_EQ(zip_close(archive), 0);
}
