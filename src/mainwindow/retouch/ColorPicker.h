// Lets a colour button take its colour from the picture: a click on it lends the image window to the eyedropper for one
// pick. The window owns it; GUI thread.
#pragma once

#include "tools/eyedropper/EyeDropTool.h"

class colorButton;

namespace Nirax {

class PictureView;
class ToolBox;
class Workbench;

class ColorPicker : public QObject {
    Q_OBJECT

public:
    ColorPicker(colorButton* button, DataView::ImageWindow* window, ToolBox& tools, const Workbench& workbench,
                const PictureView& view);

public slots:
    /// The eyedropper's pick: the button takes the colour, and the tool that the eyedropper replaced comes back.
    void colorSelected(QColor color);

private:
    void putBack();

    colorButton* m_button;
    ToolBox& m_tools;
    EyeDropTool m_dropper;
};

} // namespace Nirax
