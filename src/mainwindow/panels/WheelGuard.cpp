#include "mainwindow/panels/WheelGuard.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEvent>
#include <QSlider>

namespace Nirax {
namespace {

class WheelGuard : public QObject {
public:
    using QObject::QObject;

    template <class Control>
    void watchAll() {
        for (Control* control : parent()->findChildren<Control*>()) {
            if (control->focusPolicy() == Qt::WheelFocus)
                control->setFocusPolicy(Qt::StrongFocus);
            control->installEventFilter(this);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Wheel || static_cast<QWidget*>(watched)->hasFocus())
            return false;
        event->ignore(); // So it travels on to the scroll area.
        return true;
    }
};

} // namespace

void guardAgainstWheel(QWidget* panel) {
    auto* guard = new WheelGuard(panel);
    guard->watchAll<QSlider>();
    guard->watchAll<QAbstractSpinBox>();
    guard->watchAll<QComboBox>();
}

} // namespace Nirax
