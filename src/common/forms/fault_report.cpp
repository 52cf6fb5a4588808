#include "common/forms/fault_report.h"

#include "base/dorv_exception.h"
#include "common/core/user_messages.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMetaEnum>
#include <QThread>

#include <exception>

namespace {

struct FaultReport
{
    QString text;
    // A model fault says what went wrong in the user's terms; anything else is a programming fault that
    // the log must keep.
    bool logged = false;
};

// Call only inside a catch block.
FaultReport DescribeCurrentException(const QString& activity)
{
    try {
        throw;
    } catch (const EDorvException& error) {
        return {error.message(), false};
    } catch (const std::exception& error) {
        return {QStringLiteral("An unexpected error occurred while %1:\r\n%2")
                    .arg(activity, QString::fromLocal8Bit(error.what())),
                true};
    } catch (...) {
        return {QStringLiteral("An unknown error occurred while %1.").arg(activity), true};
    }
}

void Log(const FaultReport& report)
{
    if (report.logged) {
        qCritical("%s", qUtf8Printable(report.text));
    }
}

QString EventTypeName(QEvent::Type type)
{
    const char* name = QMetaEnum::fromType<QEvent::Type>().valueToKey(type);
    return name ? QLatin1String(name) : QString::number(type);
}

// A paint must not open a window while the widget paints; the message waits until the paint is done.
bool IsPaintEvent(QEvent::Type type)
{
    return type == QEvent::Paint || type == QEvent::UpdateRequest || type == QEvent::UpdateLater;
}

bool OnGuiThread()
{
    const QCoreApplication* application = QCoreApplication::instance();
    return application && QThread::currentThread() == application->thread();
}

} // namespace

bool DorvDeliverGuarded(const QObject* receiver, const QEvent& event, const std::function<bool()>& dispatch)
{
    // Taken before the handler runs: it may free the receiver, and the event, before it throws.
    const QEvent::Type type = event.type();
    const char* receiverClass = receiver ? receiver->metaObject()->className() : "no receiver";
    try {
        return dispatch();
    } catch (...) {
        const QString activity = QStringLiteral("handling a %1 event of %2")
                                     .arg(EventTypeName(type), QLatin1String(receiverClass));
        if (IsPaintEvent(type) || !OnGuiThread()) {
            ReportDorvExceptionLater(activity);
        } else {
            ReportDorvException(activity);
        }
        // Handled: a mouse event must not go on to the parent widget.
        return true;
    }
}

void ReportDorvException(const QString& activity)
{
    const FaultReport report = DescribeCurrentException(activity);
    Log(report);
    ShowDorvMessage(report.text, mtError);
}

void ReportDorvExceptionLater(const QString& activity)
{
    const FaultReport report = DescribeCurrentException(activity);
    Log(report);
    QCoreApplication* application = QCoreApplication::instance();
    if (!application) {
        ShowDorvMessage(report.text, mtError);
        return;
    }
    QMetaObject::invokeMethod(
        application, [text = report.text] { ShowDorvMessage(text, mtError); }, Qt::QueuedConnection);
}

bool DorvPaintGuard::Run(const char* widgetClass, const std::function<void()>& paint) noexcept
{
    try {
        paint();
        failing_ = false;
        return true;
    } catch (...) {
        if (!failing_) {
            ReportDorvExceptionLater(QStringLiteral("painting %1").arg(QLatin1String(widgetClass)));
        }
        failing_ = true;
        return false;
    }
}
