#include "mainwindow/panels/PinnedTabs.h"

#include "style/Shapes.h"

#include <QEvent>
#include <QLayout>
#include <QScrollArea>
#include <QTabWidget>

namespace Nirax {

PinnedTabs::PinnedTabs(QTabWidget* tabs, QWidget* parent)
    : QTabBar(parent), m_tabs(tabs), m_panel(tabs->parentWidget()) {
    setObjectName(tabs->objectName() + "Pinned");
    setShape(QTabBar::TriangularNorth);
    setDrawBase(false);
    setExpanding(false);
    setFocusPolicy(Qt::NoFocus);
    Style::setNiraxShape(this, Style::niraxShapeBorderOver);
    for (int index = 0; index < tabs->count(); ++index)
        addTab(tabs->tabText(index));
    setCurrentIndex(tabs->currentIndex());
    tabs->tabBar()->hide();

    connect(this, &QTabBar::currentChanged, tabs, &QTabWidget::setCurrentIndex);
    connect(tabs, &QTabWidget::currentChanged, this, &QTabBar::setCurrentIndex);
    tabs->parentWidget()->installEventFilter(this);
    setVisible(!tabs->parentWidget()->isHidden());
}

void PinnedTabs::copyTexts() {
    for (int index = 0; m_tabs && index < count() && index < m_tabs->count(); ++index)
        setTabText(index, m_tabs->tabText(index));
}

bool PinnedTabs::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_panel && (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent))
        setVisible(event->type() == QEvent::ShowToParent);
    return QTabBar::eventFilter(watched, event);
}

PinnedPages::PinnedPages(PinnedTabs* tabs, QScrollArea* area) : QWidget(area->parentWidget()), m_tabs(tabs) {
    setObjectName(area->objectName() + "Pages");
    setSizePolicy(area->sizePolicy());
    delete area->parentWidget()->layout()->replaceWidget(area, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(tabs);
    layout->addWidget(area);
}

QSize PinnedPages::sizeHint() const {
    QSize size = QWidget::sizeHint();
    if (m_tabs->isHidden())
        size.rheight() += m_tabs->sizeHint().height();
    return size;
}

} // namespace Nirax
