// The print panel that the main window creates: it attaches the panel to a picture, the image window and the
// navigator, and follows their views' zoom, scroll and size. GUI thread only.
#pragma once

#include "printui/PrintFilterCore.h"

namespace Nirax {

class PrintFilterCommon : public PrintFilterCore {
    Q_OBJECT

public:
    using PrintFilterCore::PrintFilterCore;
    ~PrintFilterCommon() override;

    /// The window's rulers give the picture's resolution, so set them first.
    void OnConnect(const DataStorage::DataPyramid& image, DataView::ImageWindow* window,
                   DataView::Navigator* navigator);
    void OnDisconnect();
    bool IsConnected() const { return ImageWindow() != nullptr; }

public slots:
    void OnImageZoomed_Slot(double zoom) { OnImageZoomed(zoom); }
    void OnViewportMoved_Slot(const Nirax::DPoint& pivot) { OnViewportMoved(pivot); }
    void OnViewportSized_Slot(const Nirax::ISize& size) { OnViewportSized(size); }
    void OnNavigatorSized_Slot(const Nirax::ISize& size) { OnNavigatorSized(size); }
};

} // namespace Nirax
