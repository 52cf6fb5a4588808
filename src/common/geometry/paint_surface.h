#pragma once

// The drawing surface behind every 2D view: a uniform mapping from the owner's world coordinates
// (millimetres in most uses, y pointing up) to pixels of a drawing area, drawing primitives that take world
// coordinates, step and continuous zoom and pan, the rubber-band input modes and the click lists for hit
// testing. Nothing here needs a widget: the owner gives the size of the drawing area and the QPainter to
// draw on, so a picture can be drawn into a QImage or a PDF page headless. The paint box widget of the
// forms is one such owner; the drawing code of the model takes the surface as its parameter.
//
// The input-mode and dragging value names begin with an underscore, which the language reserves at global
// scope; the views and their data spell them so, and nothing the compiler, Qt or the C library declares
// uses them.

#include "common/core/geometry_types.h"
#include "common/geometry/click_lists.h"

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QString>

#include <cstdint>
#include <functional>
#include <span>

class QObject;
class QPainter;

// Mouse mode of a surface.
enum InputStateType : uint8_t
{
    _searchMode,     // a press goes to the click lists
    _zoomWindowMode, // a dragged rectangle becomes the world rectangle
    _selectAreaMode  // a dragged rectangle becomes the selected rectangle
};

enum DraggingStateType : uint8_t
{
    _NotDragging,
    _StartDragging, // button down, not yet moved far enough
    _Dragging
};

enum TBorderStyle : uint8_t
{
    bsNone,
    bsSingle // a one-pixel black frame; the drawing area shrinks by one pixel on each side
};

// Extra magnification on top of the fitted mapping: about the centre of the drawing area, then shifted by
// whole pixels.
struct TZoomInfo
{
    double scale = 1;
    int32_t shiftX = 0;
    int32_t shiftY = 0;

    friend bool operator==(const TZoomInfo&, const TZoomInfo&) = default;
};

class DorvPaintSurface;

using TDorvNotifyEvent = std::function<void(DorvPaintSurface& Sender)>;
// Sender, Button, Shift and the pixel point where the rubber-band drag ended.
using TDorvWindowZoomedEvent = std::function<void(DorvPaintSurface& Sender, Qt::MouseButton Button,
                                                  Qt::KeyboardModifiers Shift, int32_t X, int32_t Y)>;

class DorvPaintSurface
{
public:
    // Pixel results of the mapping are clamped to this range, never wrapped.
    static constexpr double MaxPixel = 2147483647.0;
    // A drag has begun once the pointer is more than this many pixels from the press in x or y.
    static constexpr int32_t DragThreshold = 3;

    DorvPaintSurface();
    virtual ~DorvPaintSurface();
    DorvPaintSurface(const DorvPaintSurface&) = delete;
    DorvPaintSurface& operator=(const DorvPaintSurface&) = delete;

    // --- Size of the drawing area (the whole control, frame included)

    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }
    // Takes a size without treating it as a resize: for the owner's first size.
    void SetInitialSize(int32_t width, int32_t height);
    // The control's size changed: the view keeps its scale and grows or shrinks with the control.
    void Resize(int32_t width, int32_t height);

    // --- Mapping

    static bool IsValidWorldRect(const TDorvRectF& rect);
    void CalculateScale();
    void CalculateMargines();

    const TDorvRectF& worldRect() const { return worldRect_; }
    // Stores a valid rectangle that differs from the current one and fits the mapping to it; returns false
    // (nothing changed) otherwise.
    bool SetworldRect(const TDorvRectF& rect);
    const TDorvRectF& actualWorld() const { return actualWorld_; }
    const TZoomInfo& zoom() const { return zoom_; }
    void Setzoom(const TZoomInfo& zoom);
    const TDorvRectF& userMargine() const { return userMargine_; }
    void SetuserMargine(const TDorvRectF& margine);
    const TDorvRect& margineSize() const { return margineSize_; }
    void SetmargineSize(const TDorvRect& size);
    // The margins in world units the mapping uses.
    const TDorvRectF& margineRect() const { return p_margineRect; }
    VAlignementTypeSet VAlignement() const { return vAlignement_; }
    void SetVAlignement(VAlignementTypeSet alignement);
    HAlignementTypeSet HAlignement() const { return hAlignement_; }
    void SetHAlignement(HAlignementTypeSet alignement);
    TBorderStyle borderStyle() const { return borderStyle_; }
    void SetborderStyle(TBorderStyle style);

    double xscale() const { return xscale_; }
    double yscale() const { return yscale_; }
    double hShift() const { return hShift_; }
    double vShift() const { return vShift_; }

    // False: margins follow margineSize; true: userMargine is used as it is.
    bool applyMargine = false;
    int32_t borderWidth = 1;
    TDorvRectF selectedRect;
    // Step of one zoom in percent, and the level the step zooms reached (1: not zoomed).
    double zoomFactor = 1.0;
    float zoomScale = 1.0f;
    // Limits of the world extents.
    float p_minWidth = 1e-30f;
    float p_minHeight = 1e-30f;
    float p_maxWidth = 1e30f;
    float p_maxHeight = 1e30f;
    // The background of Clear.
    QColor Color = Qt::white;

    // --- Conversions (pixels relative to the control)

    void WorldToCanvas(double x, double y, int32_t& px, int32_t& py) const;
    void WorldToCanvasX(double x, int32_t& px) const;
    QPoint WorldToCanvas(double x, double y) const;
    // The exact pixel position, not rounded: for CAD entities, which should not snap to whole pixels.
    TPointF WorldToCanvasF(double x, double y) const;
    void CanvasToWorld(int32_t px, int32_t py, double& x, double& y) const;
    void CanvasToWorldDistanceX(double d, double& x) const;
    // A positive pixel distance gives a negative world distance when y points up.
    void CanvasToWorldDistanceY(double d, double& y) const;
    double DTextWidth(const QString& text) const;

    // --- Culling: what lies wholly off the drawing area is neither mapped point by point, nor drawn, nor
    // registered for clicks. CAD exports take the whole drawing, so the procedures that write CAD data
    // do not ask.

    // Pixels around the control within which an item still counts as on it: the widest click band and
    // the rounding of mapped points.
    static constexpr double CullMargin = 16;
    // Whether the pixel box between the two corners lies wholly outside the control grown by CullMargin
    // and the canvas pen's width. Never for a surface without a size, which cannot tell.
    bool PixelBoxOffImage(double x1, double y1, double x2, double y2) const;
    // The same for a box in world coordinates, mapped without rounding.
    bool WorldBoxOffImage(double x1, double y1, double x2, double y2) const;
    // The same for the box around world points; never for no points.
    bool WorldPointsOffImage(std::span<const TPointF> points) const;

    // --- Canvas

    // The printer painter while Print runs, else the painter the owner opened for the paint (nullptr
    // outside a paint).
    QPainter* canvas() const { return p_printing ? p_printerCanvas : canvas_; }
    void SetCanvas(QPainter* painter) { canvas_ = painter; }
    const QFont& Font() const { return font_; }
    // Also applied to the current canvas.
    void SetFont(const QFont& font);

    // --- Drawing primitives in world coordinates, on canvas() with its pen, brush and font

    void DMoveTo(double x, double y);
    void DLineTo(double x, double y);
    void DDrawLine(double x1, double y1, double x2, double y2);
    // The line between two points mapped already; the pen position moves to `to`.
    void DrawMappedLine(QPoint from, QPoint to);
    void DRectangle(double x1, double y1, double x2, double y2);
    void DRectangleS(double x1, double y1, double x2, double y2);
    void DEllipse(double x1, double y1, double x2, double y2);
    void DCircle(double x, double y, double radius);
    void DPolygon(std::span<const TPointF> points);
    void DPolyline(std::span<const TPointF> points);
    // The text with its top-left corner at the mapped point.
    void DTextOut(double x, double y, const QString& text);
    double DPenWidth() const { return dPenWidth_; }
    // Millimetres at the pixels per inch of the canvas's device, at least one device pixel.
    void SetDPenWidth(double millimetres);
    Qt::PenStyle DPenStyle() const;
    void SetDPenStyle(Qt::PenStyle style);

    // Fills the control with Color (all) or draws a black frame filled with the current brush, then empties
    // the click lists so that the paint registers its click polygons afresh.
    void Clear(bool all);
    void DrawBorder();
    // Shows the picture drawn so far; the owner that draws into a back buffer copies it here.
    virtual void UpdateScreen() {}

    // Draws the owner's picture into `rect` of the printer's page: the control's pixels map onto the
    // rectangle, drawing is clipped to it grown by one device pixel, and OnPaint is raised. The painter's
    // state, clip and font are restored in every case, also when the handler throws.
    void Print(QPainter& printer, const QRect& rect);
    bool printing() const { return p_printing; }

    // --- Click lists

    DorvClickListsClass p_ClickLists;
    void ClickListAdd(int32_t listIndex, std::unique_ptr<ClickClass> click);
    void ClickListClear() { p_ClickLists.ClickListClear(); }
    int32_t ClickedID(int32_t listIndex, int32_t clickThing) const;

    // --- View control

    void ZoomByFactor(double factor);
    void ZoomInByFactor();
    void ZoomOutByFactor();
    void MoveByFactor(double dx, double dy);
    void MoveLeftByFactor() { MoveByFactor(-1, 0); }
    void MoveRightByFactor() { MoveByFactor(1, 0); }
    void MoveTopByFactor() { MoveByFactor(0, 1); }
    void MoveBottomByFactor() { MoveByFactor(0, -1); }
    void ResetZoomScale() { zoomScale = 1.0f; }

    // Continuous zoom and pan: the owner's timer calls OnTimedZoom while an action is set.
    using TimedStep = void (DorvPaintSurface::*)();
    TimedStep calledOnTimer = nullptr;
    void StartDynamicZoomIn() { StartTimed(&DorvPaintSurface::ZoomInByFactor); }
    void StartDynamicZoomOut() { StartTimed(&DorvPaintSurface::ZoomOutByFactor); }
    void StartDynamicMoveLeft() { StartTimed(&DorvPaintSurface::MoveLeftByFactor); }
    void StartDynamicMoveRight() { StartTimed(&DorvPaintSurface::MoveRightByFactor); }
    void StartDynamicMoveTop() { StartTimed(&DorvPaintSurface::MoveTopByFactor); }
    void StartDynamicMoveBottom() { StartTimed(&DorvPaintSurface::MoveBottomByFactor); }
    void StopDynamicZoom() { StopTimed(); }
    void StopDynamicMove() { StopTimed(); }
    void OnTimedZoom();

    // --- Input modes and the rubber band

    InputStateType state() const { return state_; }
    void Setstate(InputStateType state);
    // True in the two rubber-band modes.
    bool zoomingWindow() const { return state_ != _searchMode; }
    DraggingStateType p_dragging = _NotDragging;
    QPoint p_dragP1;
    QPoint p_dragP2;
    bool p_ignoreMouse = false;
    // World coordinates of the pixel where the current or last drag began.
    TPointF startDragPoint() const;

    // The owner's mouse handling goes through these; each returns true when the owner should raise its own
    // mouse event (OnMouseDown and the like) for it.
    bool MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, bool doubleClick, int32_t x,
                   int32_t y);
    bool MouseMove(int32_t x, int32_t y);
    bool MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int32_t x, int32_t y);
    // After the owner's double-click event: the press that comes with the double click is not a new click.
    void DoubleClicked() { p_ignoreMouse = true; }

    // --- Events

    TDorvNotifyEvent OnPaint;
    TDorvNotifyEvent OnStateChanged;
    TDorvNotifyEvent OnDynamicZoom;
    TDorvWindowZoomedEvent OnWindowZoomed;
    // Filled by the owner of the control: repaint later, and repaint now.
    std::function<void()> InvalidateControl;
    std::function<void()> RefreshControl;

protected:
    // What the control does for the surface; a headless owner leaves them empty.
    virtual QObject* EventSender() { return nullptr; }
    virtual void ZoomTimerEnabled(bool /*enabled*/) {}
    virtual void InputStateEntered(InputStateType /*state*/) {}
    // The first move of a drag, before the band is shown; then each change of the band, then its end.
    virtual void RubberBandStarted() {}
    virtual void RubberBandChanged() {}
    virtual void RubberBandEnded() {}

    void Invalidate();
    void Refresh();
    // The drawing area: the control less the frame.
    int32_t AreaWidth() const;
    int32_t AreaHeight() const;

private:
    void StartTimed(TimedStep step);
    void StopTimed();
    void SetMargineRect(const TDorvRectF& margine);
    const TDorvRectF& MargineInUse() const;
    double TextLineWorldHeight() const;
    void FitActualWorld(double w, double h, bool widthDecides);
    void EndRubberBand(Qt::MouseButton button, Qt::KeyboardModifiers shift, int32_t x, int32_t y);
    int32_t MapX(double x) const;
    // The pixel rectangle between two mapped world corners, as the platform's rectangles cover it.
    QRect MappedOutlineRect(double x1, double y1, double x2, double y2) const;
    int32_t MapY(double y) const;

    int32_t width_ = 0;
    int32_t height_ = 0;
    int32_t oldWidth_ = 0;
    int32_t oldHeight_ = 0;
    InputStateType state_ = _searchMode;
    TZoomInfo zoom_;
    TDorvRectF worldRect_ = TDorvRectF::Create(0, 0, 1, 1);
    TDorvRectF actualWorld_;
    TBorderStyle borderStyle_ = bsNone;
    double hShift_ = 0;
    double vShift_ = 0;
    double xscale_ = 1;
    double yscale_ = -1;
    TDorvRectF p_margineRect;
    TDorvRectF userMargine_;
    TDorvRect margineSize_ = TDorvRect::Create(2, 2, 2, 2);
    VAlignementTypeSet vAlignement_ = va_Center;
    HAlignementTypeSet hAlignement_ = ha_Center;
    bool p_printing = false;
    QPainter* p_printerCanvas = nullptr;
    QPainter* canvas_ = nullptr;
    QFont font_;
    double dPenWidth_ = 0;
    QPoint penPos_;
};
