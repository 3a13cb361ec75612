#include "mainwindow/panels/HintsPanel.h"

#include "style/Skin.h"
#include "style/StyleManager.h"

namespace Nirax {
namespace {

constexpr int lingerMs = 1200;
constexpr int textMargin = 8;
/// Below the title. Most hints fit; a longer one scrolls inside.
constexpr int shownLines = 4;

} // namespace

HintsPanel::HintsPanel(QWidget* parent) : QTextBrowser(parent) {
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setTextInteractionFlags(Qt::NoTextInteraction);
    viewport()->setAutoFillBackground(false);
    m_linger.setSingleShot(true);
    m_linger.setInterval(lingerMs);
    m_linger.callOnTimeout(this, &HintsPanel::dropHint);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QSize HintsPanel::sizeHint() const {
    // The height stays the same whatever the hint, so that the panels above and below never move with the pointer.
    const int text = fontMetrics().lineSpacing() * (1 + shownLines) + 2 * Style::scaled(textMargin);
    return {QTextBrowser::sizeHint().width(), text + 2 * frameWidth()};
}

void HintsPanel::showHint(const QString& hint) {
    if (hint.isEmpty())
        return m_linger.start();
    m_linger.stop();
    if (std::exchange(m_hint, hint) != hint)
        refresh();
}

void HintsPanel::setAdvice(const QString& advice) {
    if (std::exchange(m_advice, advice) != advice)
        refresh();
}

void HintsPanel::dropHint() {
    if (underMouse())
        return m_linger.start();
    m_hint.clear();
    refresh();
}

void HintsPanel::refresh() {
    // The panel has no room for the empty line that follows a hint's title.
    setHtml(Style::themedHint(m_hint.isEmpty() ? m_advice : m_hint).replace("<br><br>", "<br>", Qt::CaseInsensitive));
    document()->setDocumentMargin(Style::scaled(textMargin));
}

bool HintsPanel::event(QEvent* event) {
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange) {
        refresh();
        updateGeometry();
    }
    return QTextBrowser::event(event);
}

} // namespace Nirax
