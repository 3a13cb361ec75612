#include "printui/PrintFilterCommon.h"

#include "dataview/ImageWindow.h"
#include "dataview/Navigator.h"
#include "gpu/FastViewport.h"

namespace Nirax {

PrintFilterCommon::~PrintFilterCommon() {
    // Quitting while printing leaves nothing of the panel attached to the views.
    if (IsConnected())
        OnDisconnect();
}

void PrintFilterCommon::OnConnect(const DataStorage::DataPyramid& image, DataView::ImageWindow* window,
                                  DataView::Navigator* navigator) {
    OnConnectWorkSpace(image);
    OnConnectImageWindow(window);
    if (GPU::FastViewport* viewport = ImageWindowViewport()) {
        connect(viewport, &GPU::FastViewport::ImageZoomed, this, &PrintFilterCommon::OnImageZoomed_Slot);
        connect(viewport, &GPU::FastViewport::ViewportMoved, this, &PrintFilterCommon::OnViewportMoved_Slot);
        connect(viewport, &GPU::FastViewport::ViewportSized, this, &PrintFilterCommon::OnViewportSized_Slot);
    }
    OnConnectNavigator(navigator);
    if (GPU::FastViewport* viewport = NavigatorViewport())
        connect(viewport, &GPU::FastViewport::ViewportSized, this, &PrintFilterCommon::OnNavigatorSized_Slot);
}

void PrintFilterCommon::OnDisconnect() {
    if (GPU::FastViewport* viewport = NavigatorViewport())
        viewport->disconnect(this);
    OnDisconnectNavigator();
    if (GPU::FastViewport* viewport = ImageWindowViewport())
        viewport->disconnect(this);
    OnDisconnectImageWindow();
    OnDisconnectWorkSpace();
}

} // namespace Nirax
