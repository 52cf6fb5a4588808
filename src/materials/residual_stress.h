#pragma once

// The residual stress type of a steel material by its steel type, as the steel materials of library
// versions before 3064 take it when the library is read (they had none of their own).

#include <QString>

// AS 4100 Table 5.2: hot-rolled ("rst_HR"), cold-formed ("rst_CF"), lightly welded ("rst_LW"); nullptr
// for plates, the undefined type and any other: the type stays as stored.
const char* DorvResidualStressTypeOfSteelType(const QString& steelTypeName);
