// The event boundary: what an event handler or a paint throws is shown once through the message sink, and
// the application goes on processing events.

#include <gtest/gtest.h>

#include "base/dorv_exception.h"
#include "common/forms/application.h"
#include "common/forms/paint_box.h"
#include "support/recording_message_sink.h"

#include <QMouseEvent>
#include <QTimer>

#include <functional>
#include <stdexcept>
#include <utility>

namespace {

struct FaultCase
{
    const char* name;
    std::function<void()> fault;
    QString message;
};

const FaultCase FaultCases[] = {
    {"ModelFault", [] { throw EDorvException(QStringLiteral("The member has no section.")); },
     QStringLiteral("The member has no section.")},
    {"OtherException", [] { throw std::runtime_error("vector index out of range"); },
     QStringLiteral("An unexpected error occurred while handling a MouseButtonPress event of TDorvPaintBox:"
                    "\r\nvector index out of range")},
    {"UnknownException", [] { throw 42; },
     QStringLiteral("An unknown error occurred while handling a MouseButtonPress event of TDorvPaintBox.")},
};

class EventGuard : public ::testing::TestWithParam<FaultCase>
{
protected:
    void SetUp() override
    {
        ASSERT_NE(qobject_cast<TDorvApplication*>(QCoreApplication::instance()), nullptr);
        box.resize(200, 100);
        box.show();
        // Shown and painted once: a repaint then paints at once.
        QCoreApplication::processEvents();
    }

    // A message still queued belongs to this test's sink.
    void TearDown() override { QCoreApplication::processEvents(); }

    void Press(QPoint point)
    {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(point), QPointF(box.mapToGlobal(point)),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&box, &press);
    }

    // Whether the event loop still delivers: a queued call runs on the next pass.
    static bool EventsAreProcessed()
    {
        bool delivered = false;
        QTimer::singleShot(0, [&delivered] { delivered = true; });
        QCoreApplication::processEvents();
        return delivered;
    }

    RecordingMessageSink sink;
    TDorvPaintBox box;
};

TEST_P(EventGuard, AFaultOfAMouseHandlerIsShownOnceAndTheProgramGoesOn)
{
    int presses = 0;
    box.OnMouseDown = [&](TDorvPaintBox&, Qt::MouseButton, Qt::KeyboardModifiers, int32_t, int32_t) {
        if (++presses == 1) {
            GetParam().fault();
        }
    };
    Press(QPoint(10, 10));
    EXPECT_EQ(sink.messages, QStringList{GetParam().message});
    EXPECT_TRUE(EventsAreProcessed());
    // The next press reaches the handler, which no longer throws.
    Press(QPoint(20, 20));
    EXPECT_EQ(presses, 2);
    EXPECT_EQ(sink.messages.size(), 1);
}

TEST_P(EventGuard, APaintThatFailsEveryTimeIsShownOnceUntilAPaintSucceeds)
{
    bool failing = true;
    box.OnPaint = [&](DorvPaintSurface&) {
        if (failing) {
            GetParam().fault();
        }
    };
    box.repaint();
    box.repaint();
    // The message waits for the paint to end.
    EXPECT_TRUE(sink.messages.isEmpty());
    EXPECT_TRUE(EventsAreProcessed());
    ASSERT_EQ(sink.messages.size(), 1);
    QString expected = GetParam().message;
    expected.replace(QStringLiteral("handling a MouseButtonPress event of"), QStringLiteral("painting"));
    EXPECT_EQ(sink.messages[0], expected);
    EXPECT_EQ(box.canvas(), nullptr) << "the failed paint gave its canvas back";

    failing = false;
    box.repaint();
    failing = true;
    box.repaint();
    QCoreApplication::processEvents();
    EXPECT_EQ(sink.messages.size(), 2);
}

INSTANTIATE_TEST_SUITE_P(Faults, EventGuard, ::testing::ValuesIn(FaultCases),
                         [](const ::testing::TestParamInfo<FaultCase>& faultCase) {
                             return faultCase.param.name;
                         });

// An object outside the widgets: its event reaches the application's notify directly.
class FailingObject : public QObject
{
public:
    explicit FailingObject(std::function<void()> fault) : fault_(std::move(fault)) {}

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::User) {
            fault_();
        }
        return QObject::event(event);
    }

private:
    std::function<void()> fault_;
};

TEST(ApplicationNotify, AFaultOfAnyObjectsHandlerIsShownWhetherTheEventIsSentOrPosted)
{
    RecordingMessageSink sink;
    FailingObject object([] { throw 42; });
    QEvent sent(QEvent::User);
    EXPECT_TRUE(QCoreApplication::sendEvent(&object, &sent));
    QCoreApplication::postEvent(&object, new QEvent(QEvent::User));
    QCoreApplication::processEvents();
    const QString expected =
        QStringLiteral("An unknown error occurred while handling a User event of QObject.");
    EXPECT_EQ(sink.messages, QStringList({expected, expected}));
}

TEST(ProgramStartUp, AFaultIsShownAndEndsTheStartWithStatusOne)
{
    RecordingMessageSink sink;
    EXPECT_EQ(TDorvApplication::RunGuarded(QStringLiteral("DORVsuite"), [] { return 0; }), 0);
    EXPECT_EQ(TDorvApplication::RunGuarded(QStringLiteral("DORVsuite"),
                                           []() -> int { throw std::logic_error("no settings"); }),
              1);
    EXPECT_EQ(sink.messages, QStringList{QStringLiteral(
                                 "An unexpected error occurred while starting DORVsuite:\r\nno settings")});
}

} // namespace
