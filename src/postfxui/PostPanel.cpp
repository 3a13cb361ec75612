#include "postfxui/PostPanel.h"

#include <QEvent>

#include <algorithm>

namespace Nirax {

// A field that loses the focus as the window closes commits its value, which must not reach a half destroyed panel.
PostPanel::~PostPanel() {
    for (const QWidget* control : findChildren<QWidget*>())
        control->disconnect(this);
}

void PostPanel::keepLeastHeightUnderControls() {
    m_leastHeight = std::max(m_leastHeight, minimumHeight());
    setMinimumHeight(0);
}

QSize PostPanel::minimumSizeHint() const {
    QSize least = QWidget::minimumSizeHint();
    least.setHeight(std::max(least.height(), m_leastHeight));
    return least;
}

void PostPanel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
    QWidget::changeEvent(event);
}

void PostPanel::reportChange() {
    if (!m_updating)
        emit valueChanged();
}

} // namespace Nirax
