// A slider that says when the user has let go of it. GUI thread only.
#pragma once

#include "gui/SkinnedSlider.h"

#include <QTimer>

class NiraxSlider : public Nirax::GUI::SkinnedSlider {
    Q_OBJECT

public:
    /// How long the wheel or the keys must rest before their change counts as finished.
    static constexpr int pauseMS = 500;

    explicit NiraxSlider(QWidget* parent = nullptr);

    /// Forgets a change by wheel or key that still waits for its pause.
    void cancelPause() { m_pause.stop(); }

signals:
    /// The mouse was released, or a pause followed a move by wheel or key.
    void calculateNowSignal();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QTimer m_pause{this};
    bool m_held = false;
};
