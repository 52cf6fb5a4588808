#include <gtest/gtest.h>

#include "base/dorv_exception.h"
#include "common/core/dorv_stream.h"

TEST(DorvStream, WritesLittleEndianAndReadsBack)
{
    DorvStream stream;
    stream.writeInt32(0x01020304);
    stream.writeUInt16(0xA0B0);
    stream.writeDouble(1.5);
    const QByteArray expectedStart("\x04\x03\x02\x01\xB0\xA0", 6);
    EXPECT_EQ(stream.data().left(6), expectedStart);

    stream.seek(0);
    EXPECT_EQ(stream.readInt32(), 0x01020304);
    EXPECT_EQ(stream.readUInt16(), 0xA0B0);
    EXPECT_EQ(stream.readDouble(), 1.5);
    EXPECT_TRUE(stream.atEnd());
}

TEST(DorvStream, ReadingPastTheEndRaises)
{
    DorvStream stream(QByteArray("\x01\x02", 2));
    EXPECT_THROW(stream.readInt32(), EReadError);
    EXPECT_EQ(stream.position(), 0) << "a failed read must not move the position";
}
