#pragma once

// DorvProgressClass, the progress reporter that long operations (loading, saving, importing, rebuilding
// catalogues) receive as a parameter; a null reporter means no progress is shown. The reporter keeps the
// range, position and caption of the operation and, on Update, writes "caption...ratio%" into a message
// panel and has a bar redrawn in a progress panel. It reaches the screen only through DorvProgressView,
// which the forms layer fills in (a status bar) and tests fill with a recorder; without a view nothing
// visible happens.

#include <QString>

#include <cstdint>
#include <memory>

class DorvProgressClass;

// Where the bar sits vertically inside its panel.
enum TProgressVAlign : int32_t
{
    _prTop,
    _prCenter,
    _prBottom,
    _prClient
};

// A panel's rectangle in screen coordinates (y grows downward); Right and Bottom lie just outside it.
struct TProgressPanelRect
{
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Right = 0;
    int32_t Bottom = 0;
};

// The rectangle the bar is painted into.
struct TProgressBarRect
{
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Width = 0;
    int32_t Height = 0;

    friend bool operator==(const TProgressBarRect&, const TProgressBarRect&) = default;
};

// Places a bar of `barHeight` inside the panel: one pixel wider than the panel, at the panel's left, and
// vertically by `vAlign` (the panel's height being Bottom - Top, halves taken with integer division).
TProgressBarRect PlaceProgressBar(const TProgressPanelRect& panel, TProgressVAlign vAlign, int32_t barHeight);

// What a reporter shows on: a message panel for the text and a progress panel for the bar.
class DorvProgressView
{
public:
    virtual ~DorvProgressView() = default;

    virtual void setMessageText(const QString& text) = 0;
    // Redraws the bar now from the reporter's state (its ratio, VAlign and Height).
    virtual void repaintProgress(const DorvProgressClass& progress) = 0;
    // Empties the texts of both panels and stops drawing the bar.
    virtual void clear() = 0;
};

class DorvProgressClass
{
public:
    // Used until a view supplies the platform's own bar height: the usual height of a horizontal
    // scroll-bar arrow at 96 dpi.
    static constexpr int32_t DefaultHeight = 17;

    explicit DorvProgressClass(std::unique_ptr<DorvProgressView> view = nullptr);
    // Shows the final state once more, then empties both panels and releases the view.
    ~DorvProgressClass();
    DorvProgressClass(const DorvProgressClass&) = delete;
    DorvProgressClass& operator=(const DorvProgressClass&) = delete;

    int32_t GetMin() const { return min_; }
    void SetMin(int32_t min);
    int32_t GetMax() const { return max_; }
    void SetMax(int32_t max);
    int32_t GetPosition() const { return position_; }
    void SetPosition(int32_t position);
    const QString& GetCaption() const { return caption_; }
    void SetCaption(const QString& caption) { caption_ = caption; }
    TProgressVAlign GetVAlign() const { return vAlign_; }
    void SetVAlign(TProgressVAlign vAlign) { vAlign_ = vAlign; }
    int32_t GetHeight() const { return height_; }
    void SetHeight(int32_t height) { height_ = height; }

    // The percentage done, (Position - Min) * 100 / (Max - Min) truncated toward zero, or 100 when
    // Max = Min; worked once and kept until Min, Max or Position is written.
    int32_t GetRatio() const;

    // The text Update writes into the message panel: caption, "..." and the ratio with a percent sign.
    QString MessageText() const;
    // Writes the message text and redraws the bar; until then changes of the reporter are not shown.
    void Update();

    // The placement of the bar inside a panel by this reporter's VAlign and Height.
    TProgressBarRect BarRect(const TProgressPanelRect& panel) const
    {
        return PlaceProgressBar(panel, vAlign_, height_);
    }

private:
    std::unique_ptr<DorvProgressView> view_;
    int32_t min_ = 0;
    int32_t max_ = 100;
    int32_t position_ = 0;
    int32_t height_ = DefaultHeight;
    TProgressVAlign vAlign_ = _prCenter;
    QString caption_;
    mutable int32_t ratio_ = 0;
    mutable bool ratioComputed_ = false;
};

// Starts an operation on `progress` (nothing when there is none): the caption, the minimum and the
// maximum where they are above 0, the position 0, and the reporter shown.
void StartProgress(DorvProgressClass* progress, const QString& caption, int32_t min, int32_t max);
// Moves `progress` to `position` and shows it (nothing when there is no reporter).
void StepProgress(DorvProgressClass* progress, int32_t position);
