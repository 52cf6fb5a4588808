#pragma once

// How a fault that no caller handles reaches the user: through the model's message sink, as an error. A
// model fault (EDorvException) shows its own message; anything else shows a message saying what was
// running and is logged as well.
//
// Paint code catches on its own rather than relying on the application's notify: the paint machinery
// of Qt's widget and OpenGL modules is built without exception support, so an exception passing through
// it would leave the widget half painted and its state undone.

#include <QString>

#include <functional>

class QEvent;
class QObject;

// Reports the exception being handled; call only inside a catch block. `activity` says what was running
// ("handling a MouseButtonPress event of TDorvPaintBox").
void ReportDorvException(const QString& activity);
// The same, shown once the current event is done (and on the GUI thread): a paint must not open a window
// while it paints.
void ReportDorvExceptionLater(const QString& activity);

// Delivers an event through `dispatch`, reporting what it throws as "handling a <type> event of <class>"
// (after the event when it is a paint, or when it runs off the GUI thread); a fault counts as handled. The
// application's notify delivers every event through it. A widget whose handlers run owner code also
// delivers its own events through it in its event(): between the widget's handler and notify lie
// frames of Qt's widget module, built without exception support, which an exception would pass without
// freeing what they hold.
bool DorvDeliverGuarded(const QObject* receiver, const QEvent& event, const std::function<bool()>& dispatch);

// Runs a widget's paint code. What it throws is reported after the paint, once until a paint succeeds
// again: a picture that fails on every paint must not bury the user in messages.
class DorvPaintGuard
{
public:
    // Returns whether the paint finished.
    bool Run(const char* widgetClass, const std::function<void()>& paint) noexcept;

private:
    bool failing_ = false;
};
