// Cropping as the user meets it. While it lasts, the frame lies on the picture as it was loaded, so that an earlier
// crop can be widened; OK makes what it encloses the effect's source, and Escape cancels as Cancel does. The window
// owns it; GUI thread.
#pragma once

#include "datastorage/pyramids/DataPyramid.h"
#include "mainwindow/PictureView.h"
#include "tools/crop/CropToolUI.h"

class QAbstractButton;

namespace Nirax {

class ToolBox;
class Workbench;

class Cropper : public QObject {
    Q_OBJECT

public:
    /// `mayDropResult` is asked before a crop is applied.
    Cropper(QAbstractButton* button, DataView::ImageWindow* window, ToolBox& tools, Workbench& workbench,
            PictureView& view, std::function<bool()> mayDropResult);
    ~Cropper() override;

    bool isCropping() const { return m_cropping; }

signals:
    void croppingChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void pictureOpened();
    void begin();
    void finish(bool apply);
    void leave();

    DataView::ImageWindow* m_window;
    ToolBox& m_tools;
    OpenPicture& m_picture;
    PictureView& m_view;
    std::function<bool()> m_mayDropResult;

    CropToolUI m_panel;
    DataStorage::DataPyramid m_uncropped;
    DataStorage::PixelPlane m_cropped; ///< The engine's output.
    bool m_cropping = false;
    PictureView::Side m_sideBefore = PictureView::Side::Before;
};

} // namespace Nirax
