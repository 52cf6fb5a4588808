#include "common/core/material_types.h"

#include "common/core/save_record.h"

void DefaultMaterialDataRecord::Transfer(DorvRecordIo& io)
{
    io.Text(MaterialName, TextLength);
    io.Text(GradeName, TextLength);
    io.Text(DepthDimensionName, TextLength);
    io.Text(WidthDimensionName, TextLength);
    io.Text(MaterialCodeName, TextLength);
}
