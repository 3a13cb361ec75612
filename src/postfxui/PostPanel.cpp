#include "postfxui/PostPanel.h"

#include "app/NiraxApplication.h"

#include <QEvent>

#include <algorithm>

namespace Nirax {

// The connection calls the panel's own Retranslate(), which is only there once the panel is built: the signal comes
// on this thread, never during construction.
PostPanel::PostPanel(QWidget* parent) : QWidget(parent) {
    NiraxApplication::followLanguage(this, &PostPanel::Retranslate);
}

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
    if (NiraxApplication::takesLanguageEvent(event))
        Retranslate();
    QWidget::changeEvent(event);
}

void PostPanel::reportChange() {
    if (!m_updating)
        emit valueChanged();
}

} // namespace Nirax
