#include "mainwindow/PrintMode.h"

#include "dataview/ImageWindow.h"
#include "dataview/aids/Assistant.h"
#include "mainwindow/actions/Hotkeys.h"
#include "printui/PrintFilterCommon.h"

#include <QApplication>
#include <QBoxLayout>
#include <QScrollArea>
#include <QWidget>

namespace Nirax {

PrintMode::PrintMode(DataView::ImageWindow* window, DataView::Navigator* navigator, QBoxLayout* layout,
                     std::vector<QWidget*> hidden)
    : m_window(window), m_navigator(navigator), m_layout(layout), m_hidden(std::move(hidden)) {}

PrintMode::~PrintMode() {
    // The panel lets go of the views, and its job ends, before the window's widgets go; the window, on its way out,
    // hears nothing of it.
    const QSignalBlocker quiet(this);
    leave();
    m_filter.reset();
}

void PrintMode::enter(const DataStorage::DataPyramid& picture, const DPoint& dotsPerInch, const QString& photoPath) {
    if (m_active)
        leave();
    if (!m_filter) {
        m_filter = std::make_unique<PrintFilterCommon>();
        connect(m_filter.get(), &PrintFilterCore::CloseClicked, this, &PrintMode::leave);
        connect(m_filter.get(), &PrintFilterCore::PrintedToFile, this, &PrintMode::printedToFile);
    }
    m_filter->photoPath = photoPath;
    QWidget* form = m_filter->MakePropertyUI(true, true);
    form->setFixedHeight(form->sizeHint().height());
    if (!m_widget) {
        // The panel keeps its height at the top, and scrolls where the side is shorter.
        auto* column = new QWidget;
        auto* layout = new QVBoxLayout(column);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        layout->addWidget(form);
        layout->addStretch(1);
        auto* area = new QScrollArea;
        area->setObjectName("printArea");
        area->setFrameShape(QFrame::NoFrame);
        area->setWidgetResizable(true);
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area->setWidget(column);
        m_widget = area;
        m_layout->addWidget(m_widget, 1);
    }

    m_wasVisible.clear();
    for (QWidget* widget : m_hidden) {
        m_wasVisible.push_back(widget->isVisible());
        widget->hide();
    }
    DataView::Assistant& assistant = *m_window->GetAssistantRW();
    m_rulersWereOn = assistant.IsRulersEnabled();
    assistant.SetRulersDPI(dotsPerInch);
    assistant.SetRulersEnabled(true);
    m_active = true;
    qApp->installEventFilter(this);
    emit entering();
    m_widget->show();
    // The page is fitted into the image window as it is with the panel in place.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    m_filter->OnConnect(picture, m_window, m_navigator);
    m_filter->ParamsToUI();
    emit entered();
}

void PrintMode::leave() {
    if (!m_active)
        return;
    m_active = false;
    qApp->removeEventFilter(this);
    m_filter->OnDisconnect();
    m_widget->hide();
    for (std::size_t i = 0; i < m_hidden.size(); ++i)
        m_hidden[i]->setVisible(m_wasVisible[i]);
    m_window->GetAssistantRW()->SetRulersEnabled(m_rulersWereOn);
    emit left();
}

/// Escape in the window leaves, as it ends cropping.
bool PrintMode::eventFilter(QObject* watched, QEvent* event) {
    if (!m_active || !isEscapeIn(m_window->window(), watched, event))
        return false;
    leave();
    return true;
}

} // namespace Nirax
