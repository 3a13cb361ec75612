#include "mainwindow/retouch/ColorPicker.h"

#include "dataview/ImageWindow.h"
#include "gui/ColorButton.h"
#include "mainwindow/PictureView.h"
#include "mainwindow/ToolBox.h"
#include "mainwindow/picture/Workbench.h"

namespace Nirax {

ColorPicker::ColorPicker(colorButton* button, DataView::ImageWindow* window, ToolBox& tools, const Workbench& workbench,
                         const PictureView& view)
    : m_button(button), m_tools(tools) {
    // Without a picture, a click opens the button's dialog.
    connect(&workbench.picture(), &OpenPicture::opened, this, [button] { button->setClickTakenOver(true); });
    connect(&view, &PictureView::sideChanged, this, [this, &view, &data = workbench.picture().data()] {
        m_dropper.dataSource = view.side() == PictureView::Side::Before ? &data.source : &data.resultPyramid;
    });

    // The button reports a click late, when a job may have begun.
    connect(button, &colorButton::pickRequested, this, [this, button, window] {
        if (button->isEnabled())
            window->SetTool(&m_dropper);
    });
    connect(&workbench, &Workbench::activityChanged, this, &ColorPicker::putBack);
    connect(&m_dropper, &EyeDropTool::colorSelected, this, &ColorPicker::colorSelected);
}

void ColorPicker::colorSelected(QColor color) {
    putBack();
    m_button->SetButtonColor(color);
}

/// The tool box has gone on taking the user's tool for the current one.
void ColorPicker::putBack() {
    if (m_dropper.GetImageWindow())
        m_tools.select(m_tools.current());
}

} // namespace Nirax
