#include "gpu/RepaintTimer.h"

#include "gpu/GPUWidget.h"

#include <QApplication>

namespace Nirax::GPU {

namespace {

/// Animation slows down to this while the program is in the background.
constexpr int backgroundIntervalMS = 100;

} // namespace

RepaintTimer::RepaintTimer(GPUWidget& widget) : m_widget(widget) {
    m_clock.start();
}

void RepaintTimer::Repaint(int deferMS) {
    if (!m_widget.isVisible())
        return;
    if (m_widget.IsValidGPU() && deferMS < tickMS && !QApplication::activeWindow())
        return m_widget.Invalidate();
    ++animationRequests;
    Start(deferMS);
}

void RepaintTimer::Start(int period) {
    period = std::max(period, 0);
    if (!IsRunning() || period < (m_period + 1) / 2)
        Run(period, period / 2);
}

void RepaintTimer::TestAndRunAnimations() {
    animationTick = false;
    if (animationRequests == 0)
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
