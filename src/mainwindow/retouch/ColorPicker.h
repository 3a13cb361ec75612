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
public:
    ColorPicker(colorButton* button, DataView::ImageWindow* window, ToolBox& tools, const Workbench& workbench,
                const PictureView& view);

private:
    void putBack();

    ToolBox& m_tools;
    EyeDropTool m_dropper;
};

} // namespace Nirax
