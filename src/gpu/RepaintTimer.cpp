#include "gpu/RepaintTimer.h"

#include "gpu/GPUWidget.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPointer>

namespace Nirax::GPU {

namespace {

/// Animation slows down to this while the program is in the background.
constexpr int backgroundIntervalMS = 100;

/// When the user last touched the program: one filter for all viewports, on the application object.
class InputClock : public QObject {
    Q_OBJECT

public:
    /// Goes with the application object.
    static InputClock& instance() {
        static QPointer<InputClock> clock;
        if (!clock)
            clock = new InputClock(QCoreApplication::instance());
        return *clock;
    }

    qint64 quietMS() const { return m_sinceInput.elapsed(); }

signals:
    void resumed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (isInput(event->type())) {
            m_sinceInput.start();
            emit resumed();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    explicit InputClock(QObject* application) : QObject(application) {
        m_sinceInput.start();
        application->installEventFilter(this);
    }

    static bool isInput(QEvent::Type type) {
        switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::TabletMove:
        case QEvent::TabletPress:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::Enter:
        case QEvent::WindowActivate: return true;
        default: return false;
        }
    }

    QElapsedTimer m_sinceInput;
};

} // namespace

RepaintTimer::RepaintTimer(GPUWidget& widget) : m_widget(widget) {
    m_clock.start();
    connect(&InputClock::instance(), &InputClock::resumed, this, &RepaintTimer::InputResumed);
}

void RepaintTimer::InputResumed() {
    if (std::exchange(m_resting, false))
        Start(0);
}

void RepaintTimer::Repaint(int deferMS) {
    if (!m_widget.isVisible())
        return;
    if (m_widget.IsValidGPU() && deferMS < tickMS && !QApplication::activeWindow())
        return m_widget.Invalidate();
    ++animationRequests;
    ++m_repaintRequests;
    Start(deferMS);
}

void RepaintTimer::Start(int period) {
    period = std::max(period, 0);
    if (!IsRunning() || period < (m_period + 1) / 2)
        Run(period, period / 2);
}

void RepaintTimer::TestAndRunAnimations() {
    ++frames;
    animationTick = false;
    // Only animation rests: a frame asked for, also one that finishes the work of this one, still comes.
    m_resting = m_repaintRequests == 0 && animationRequests > 0 && InputClock::instance().quietMS() >= restAfterMS;
    if (animationRequests == 0 || m_resting)
        Stop();
    else
        RunAtAnimationPace();
}

void RepaintTimer::timerEvent(QTimerEvent*) {
    if (!m_widget.IsValidGPU() || m_widget.size().isEmpty())
        return Stop(); // No frame will come that could stop it.
    const qint64 elapsed = m_clock.elapsed() - m_clockMark;
    if (elapsed < m_period)
        return;

    const qint64 ticks = elapsed / tickMS;
    m_clockMark += ticks * tickMS;
    animationTicks += ticks;
    animationTick = true;
    m_widget.Invalidate();
    RunAtAnimationPace(); // Rather than spin until the frame comes.
}

void RepaintTimer::Run(int period, int interval) {
    if (!IsRunning())
        m_clockMark = m_clock.elapsed();
    m_period = period;
    m_interval = interval;
    m_timer.start(interval, this);
}

void RepaintTimer::RunAtAnimationPace() {
    const bool onPace = IsRunning() && m_period >= tickMS && m_period <= 2 * tickMS;
    const int period = onPace ? m_period : tickMS;
    const int interval = QApplication::activeWindow() ? period / 2 : backgroundIntervalMS;
    if (!onPace || interval != m_interval)
        Run(period, interval);
}

} // namespace Nirax::GPU

#include "RepaintTimer.moc"
