#include "mainwindow/ToolBox.h"

#include "dataview/ImageWindow.h"

#include <QAbstractButton>
#include <QLayout>

namespace Nirax {

ToolBox::ToolBox(DataView::ImageWindow* window, QWidget* optionsArea, QWidget* displaced)
    : m_window(window), m_optionsArea(optionsArea), m_displaced(displaced) {
    optionsArea->hide();
}

ToolBox::~ToolBox() {
    m_window->SetTool(nullptr);
}

void ToolBox::add(QAbstractButton* button, DataView::AbstractTool* tool, QWidget* options) {
    m_entries.push_back({button, tool, options});
    button->setCheckable(true);
    m_buttons.addButton(button);
    if (options) {
        m_optionsArea->layout()->addWidget(options);
        m_optionsArea->layout()->setAlignment(options, Qt::AlignTop);
        options->hide();
    }
    connect(button, &QAbstractButton::clicked, this, [this, tool] {
        select(tool);
        emit chosen(tool);
    });
}

void ToolBox::select(DataView::AbstractTool* tool) {
    m_current = tool;
    bool hasOptions = false;
    for (const Entry& entry : m_entries) {
        const bool selected = entry.tool == tool;
        if (selected)
            entry.button->setChecked(true);
        if (entry.options)
            entry.options->setVisible(selected);
        hasOptions |= selected && entry.options;
    }
    // In this order: both at once would make a low window grow beyond the screen.
    (hasOptions ? m_displaced : m_optionsArea)->hide();
    (hasOptions ? m_optionsArea : m_displaced)->show();
    m_window->SetTool(tool);
}

} // namespace Nirax
