#pragma once

// Entities for CAD drawing fixtures.

#include "platform/cad_drawing.h"

#include <utility>
#include <vector>

inline TCadEntity CadPolyline(std::vector<TCadPoint> points, bool closed, const QString& layer,
                              const QString& lineType = {})
{
    TCadEntity entity;
    entity.Kind = cek_Polyline;
    entity.Points = std::move(points);
    entity.Closed = closed;
    entity.Layer = layer;
    entity.LineType = lineType;
    entity.Width = 2;
    return entity;
}

inline TCadEntity CadText(const QString& text, TCadPoint position, double height, const QString& layer,
                          const QColor& color = Qt::black)
{
    TCadEntity entity;
    entity.Kind = cek_Text;
    entity.Text = text;
    entity.Position = position;
    entity.Height = height;
    entity.Layer = layer;
    entity.Style = QStringLiteral("Arial");
    entity.Color = color;
    return entity;
}

// The sections the sample drawings share: two layers, a dashed line type and an Arial text style.
inline void AddSampleSections(TCadDrawing& drawing)
{
    drawing.AddLayer({QStringLiteral("Beam_report"), QColor(255, 159, 127)});
    drawing.AddLayer({QStringLiteral("Second"), QColor(Qt::blue)});
    drawing.AddLineType({QStringLiteral("psDash"), {25, -12.5}});
    drawing.AddTextStyle({QStringLiteral("Arial"), QStringLiteral("Arial")});
}
