#pragma once

// DorvCalculationProgressWindow, the window a long calculation over many objects reports to: two status
// lines, a bar with a maximum and a position, an abort button, and a progress reporter handed on to
// each object's own calculation. The forms layer fills it with a dialog; tests fill it with a recorder.
// The model calls ProcessMessages after every step so that the window repaints and its abort button
// works; whatever the user does then must not free what the calculation is walking over.

#include <QString>

#include <cstdint>

class DorvProgressClass;

class DorvCalculationProgressWindow
{
public:
    virtual ~DorvCalculationProgressWindow() = default;

    virtual void SetMax(int32_t max) = 0;
    virtual void SetPosition(int32_t position) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Close() = 0;
    // Handles the window messages that are waiting (repaint, the abort button).
    virtual void ProcessMessages() = 0;
    // `line` is 1 or 2.
    virtual void SetStatusText(int line, const QString& text) = 0;
    // Starts the bar of the reporter with a caption and its range.
    virtual void StartBar(const QString& caption, int32_t min, int32_t max) = 0;
    // The user pressed abort.
    virtual bool Aborted() const = 0;
    // The reporter the objects' own calculations report to; nullptr for none.
    virtual DorvProgressClass* Progress() = 0;
};
