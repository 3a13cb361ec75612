// The one timer of a viewport: it serves a burst of repaint requests with one frame, and keeps frames coming for as
// long as something animates. Animation rests while the user leaves the program alone, so that an idle window draws
// nothing, and moves on at the next input. Owned by the viewport; GUI thread only.
#pragma once

#include <QBasicTimer>
#include <QElapsedTimer>
#include <QObject>

#include <cstdint>

namespace Nirax::GPU {

class GPUWidget;

class RepaintTimer : public QObject {
public:
    static constexpr int tickMS = 32;
    /// Without input for this long, animation stops until the next input; asked-for frames still come.
    static constexpr int restAfterMS = 3000;

    explicit RepaintTimer(GPUWidget& widget);

    void Repaint(int deferMS);
    /// Makes sure of a frame within about `period` milliseconds.
    void Start(int period);
    void Stop() { m_timer.stop(); }
    bool IsRunning() const { return m_timer.isActive(); }

    /// These two enclose a frame. The timer stops after the first frame in which nobody asks for another.
    void SyncAnimationTicks() { animationRequests = m_repaintRequests = 0; }
    void TestAndRunAnimations();

    /// Frames drawn so far.
    std::uint64_t frames = 0;
    std::uint64_t animationTicks = 0; ///< The phase of animated drawing.
    bool animationTick = false;       ///< The timer fired since the last frame.
    int animationRequests = 0;

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    void Run(int period, int interval);
    void RunAtAnimationPace();
    void InputResumed();

    GPUWidget& m_widget;
    QBasicTimer m_timer;
    int m_period = tickMS;
    int m_interval = 0;
    QElapsedTimer m_clock;
    qint64 m_clockMark = 0;    ///< Moves in whole ticks.
    int m_repaintRequests = 0; ///< Those of `animationRequests` that are not animation.
    bool m_resting = false;    ///< Animation waits for input.
};

} // namespace Nirax::GPU
