#pragma once

// Save records of binary snapshots. Every class level writes one record after its base class's; a
// record starts with its int32 size and lays its fields out in declaration order, each aligned to a
// multiple of its own size (up to 8 bytes), the whole rounded up to its largest alignment, padding
// written as zero. A class describes its fields once, in a transfer function that takes a
// DorvRecordIo; the same function writes, reads and sizes the record, so a class always reads
// exactly the layout it writes.

#include "common/core/geometry_types.h"

#include <QString>

#include <cstdint>
#include <type_traits>

class DorvStream;

class DorvRecordIo
{
public:
    virtual ~DorvRecordIo() = default;

    virtual void Int32(int32_t& value) = 0;
    virtual void UInt16(uint16_t& value) = 0;
    virtual void UInt8(uint8_t& value) = 0;
    virtual void Bool(bool& value) = 0;
    virtual void Single(float& value) = 0;
    virtual void Double(double& value) = 0;
    // A fixed-length text of at most `width` characters: width + 1 UTF-16 code units, the last zero.
    // A longer text is cut to `width` characters when written.
    virtual void Text(QString& value, int width) = 0;
    // A set or other fixed block of `count` bytes, aligned to one byte.
    virtual void Bytes(uint8_t* bytes, int count) = 0;

    // A point of three singles, x, y and z.
    void Point3D(TPoint3D& point)
    {
        Single(point.X);
        Single(point.Y);
        Single(point.Z);
    }

    // An enumeration of up to 256 values, stored in one byte.
    template <class E>
    void Enum8(E& value)
    {
        auto raw = static_cast<uint8_t>(value);
        UInt8(raw);
        value = static_cast<E>(raw);
    }

    // An enumeration of more than 256 values, stored in two bytes.
    template <class E>
    void Enum16(E& value)
    {
        auto raw = static_cast<uint16_t>(value);
        UInt16(raw);
        value = static_cast<E>(raw);
    }
};

namespace save_record_detail {
int32_t SizeOf(void (*transfer)(void*, DorvRecordIo&), void* context);
void Write(DorvStream& stream, void (*transfer)(void*, DorvRecordIo&), void* context);
void Read(DorvStream& stream, const char* className, void (*transfer)(void*, DorvRecordIo&), void* context);

template <class F>
void Call(void* context, DorvRecordIo& io)
{
    (*static_cast<std::remove_reference_t<F>*>(context))(io);
}
} // namespace save_record_detail

// The size in bytes of the record that `transfer` describes, its recordSize field included.
template <class F>
int32_t SaveRecordSize(F&& transfer)
{
    return save_record_detail::SizeOf(&save_record_detail::Call<F>, &transfer);
}

// Writes the record that `transfer` describes, with its recordSize set to the record's size.
template <class F>
void WriteSaveRecord(DorvStream& stream, F&& transfer)
{
    save_record_detail::Write(stream, &save_record_detail::Call<F>, &transfer);
}

// Reads the record that `transfer` describes; raises EDBBlobSize with `className` when the recordSize
// in the stream differs from the size of that record.
template <class F>
void ReadSaveRecord(DorvStream& stream, const char* className, F&& transfer)
{
    save_record_detail::Read(stream, className, &save_record_detail::Call<F>, &transfer);
}
