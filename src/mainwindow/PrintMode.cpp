#include "mainwindow/PrintMode.h"

#include "dataview/ImageWindow.h"
#include "dataview/aids/Assistant.h"
#include "printui/PrintFilterCommon.h"

#include <QBoxLayout>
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

void PrintMode::enter(const DataStorage::DataPyramid& picture, const DPoint& dotsPerInch) {
    if (m_active)
        leave();
    if (!m_filter) {
        m_filter = std::make_unique<PrintFilterCommon>();
        connect(m_filter.get(), &PrintFilterCore::CloseClicked, this, &PrintMode::leave);
    }
    m_widget = m_filter->MakePropertyUI(true, true);
    m_widget->setFixedHeight(m_widget->sizeHint().height());
    if (m_layout->indexOf(m_widget) < 0)
        m_layout->addWidget(m_widget);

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
    m_filter->OnConnect(picture, m_window, m_navigator);
    m_filter->ParamsToUI();
    m_widget->show();
    emit entered();
}

void PrintMode::leave() {
    if (!m_active)
        return;
    m_active = false;
    m_filter->OnDisconnect();
    m_widget->hide();
    for (std::size_t i = 0; i < m_hidden.size(); ++i)
        m_hidden[i]->setVisible(m_wasVisible[i]);
    m_window->GetAssistantRW()->SetRulersEnabled(m_rulersWereOn);
    emit left();
}

} // namespace Nirax
