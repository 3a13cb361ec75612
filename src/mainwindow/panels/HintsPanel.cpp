#include "mainwindow/panels/HintsPanel.h"

#include "style/Skin.h"
#include "style/StyleManager.h"

#include <QTextDocument>

#include <cmath>
#include <memory>

namespace Nirax {
namespace {

constexpr int lingerMs = 1200;
constexpr int textMargin = 8;
constexpr int leastHeight = 83; ///< Three lines, and the title.
/// The panel is never narrower: the side panel is 320 wide, and the image column wider still.
constexpr int leastTextWidth = 300;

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
    // Until the layout gives the panel its width, the viewport has the toolkit's first guess of a few dozen pixels: the
    // text wrapped there would ask for a height that pushes the window past the screen. The text is measured on a
    // copy, whose width the view does not set back to its own.
    const std::unique_ptr<QTextDocument> text(document()->clone());
    text->setTextWidth(std::max(viewport()->width(), Style::scaled(leastTextWidth)));
    const int needed = int(std::ceil(text->size().height())) + 2 * frameWidth();
    return {QTextBrowser::sizeHint().width(), std::max(needed, Style::scaled(leastHeight))};
}

void HintsPanel::resizeEvent(QResizeEvent* event) {
    const int width = viewport()->width();
    QTextBrowser::resizeEvent(event);
    if (viewport()->width() != width)
        updateGeometry();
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
    updateGeometry();
}

bool HintsPanel::event(QEvent* event) {
    if (event->type() == QEvent::StyleChange)
        refresh();
    return QTextBrowser::event(event);
}

} // namespace Nirax
