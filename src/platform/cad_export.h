#pragma once

// Writes a CAD drawing to a file: DXF through dxflib, SVG through Qt's SVG generator, PDF through Qt's
// PDF writer and HPGL/2 directly. DWG, CGM and SWF have no writer here; asking for them fails with a
// message that says so. Every file is written beside its target and renamed over it only when complete,
// so a failed export leaves whatever file was there.

#include <QString>

class QPainter;
class QRectF;
class TCadDrawing;

enum TCadExportFormat
{
    cef_DXF,
    cef_DWG,
    cef_HPGL2,
    cef_PDF,
    cef_CGM,
    cef_SVG,
    cef_SWF
};

// ".dxf", ".dwg", ".plt", ".pdf", ".cgm", ".svg" or ".swf".
QString CadExportFileExtension(TCadExportFormat format);

// Whether this build can write the format.
bool CanExportCad(TCadExportFormat format);

// Writes the drawing to `fileName`; false with `error` saying why when it cannot.
bool ExportCadDrawing(const TCadDrawing& drawing, TCadExportFormat format, const QString& fileName,
                      QString& error);

// Paints the drawing's extents into `target` of the painter, stretched to fill it, as the SVG and PDF
// exports paint their page; nothing is clipped.
void PaintCadDrawing(QPainter& painter, const TCadDrawing& drawing, const QRectF& target);

// HPGL/2 plotter units (0.025 mm) per drawing unit: a drawing unit is taken as a quarter millimetre, about
// one screen pixel.
inline constexpr double HpglUnitsPerDrawingUnit = 10.0;

// The path of the file `name` inside `folder`. Names made from model data (report and mark names) must
// not reach outside the folder: a name that is empty, ".", "..", holds a path separator or a control
// character, or is absolute, gives false.
bool CadFileInFolder(const QString& folder, const QString& name, QString& path);
