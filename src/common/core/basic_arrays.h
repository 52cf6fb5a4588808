#pragma once

// Growable arrays and fixed texts of the records that every module shares.

#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

// Growable arrays, indexed from 0.
using StringArray = QStringList;
using IntegerArray = std::vector<int32_t>;
using DoubleArray = std::vector<double>;

// A counted text of single-byte characters: byte 0 holds the length, bytes 1 to 4 the characters.
using strA4 = std::array<uint8_t, 5>;

// A fixed text of up to 25 UTF-16 code units and the terminating zero.
using Chr25 = std::array<char16_t, 26>;
