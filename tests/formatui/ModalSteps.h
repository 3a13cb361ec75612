// Answers the modal windows of a test as they appear.
#pragma once

#include "support/Waiting.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>

#include <deque>
#include <functional>

namespace Nirax::Test {

/// Answers the modal windows as they appear, one step each; any that nobody expected is cancelled.
class ModalSteps {
public:
    ModalSteps() {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            // A step that ends its window only later must not be followed by the next on the same window.
            if (!dialog || dialog == m_last || !readyForInput(dialog))
                return;
            m_last = dialog;
            if (steps.empty())
                return dialog->reject();
            const auto step = steps.front();
            steps.pop_front();
            step(*dialog);
        });
        m_timer.start(0);
    }

    std::deque<std::function<void(QDialog&)>> steps;

private:
    QTimer m_timer;
    QPointer<QDialog> m_last;
};

} // namespace Nirax::Test
