// Shows the open picture in the image window and the navigator: Before, with the preview rectangle, or After, at the
// same zoom and position. The window owns it, and destroys it before the picture and the widgets; GUI thread.
#pragma once

#include "dataview/PreviewRectTool.h"
#include "gui/EvalProgressBar.h"

#include <QTimer>

#include <optional>

namespace Nirax::DataView {
class Navigator;
}

namespace Nirax {

class OpenPicture;

class PictureView : public QObject {
    Q_OBJECT

public:
    enum class Side { Before, After };

    /// Work that is usually brief shows no progress for this long.
    static constexpr int patienceMs = 1000;

    PictureView(const OpenPicture& picture, DataView::ImageWindow* window, DataView::Navigator* navigator);
    ~PictureView() override;

    Side side() const { return m_side; }
    /// Ends a comparison.
    void show(Side side);

    /// Before and After side by side, in step, with After in the main pane; only while there is a result.
    bool isComparing() const { return m_comparing; }
    void compare(bool on);

    /// Shows another picture whole, with a margin around it, until null brings the side back.
    void showInstead(const DataStorage::DataPyramid* pyramid);

    DataView::PreviewRectTool& previewTool() { return m_previewTool; }

    /// Gives the rectangle the size set in the options, around its centre.
    void resizePreviewRect();

    /// A preview of an area that the rectangle has left meanwhile is ignored.
    void showPreview(const IRect& rect, const DataStorage::PixelPlane& plane);

    /// The bar appears after the delay. The record stays alive until hideProgress().
    void showProgress(DataStorage::ProgressData* progress, Document::EvalProgressBar::ButtonRole role, int delayMs);
    void hideProgress();

    void zoomIn();
    void zoomOut();
    /// The whole picture, following the window's size from then on.
    void zoomFit();
    /// One picture pixel to a screen pixel.
    void zoom100();
    /// While another view, such as the print page, has the window, the picture does not follow its size.
    void suspendFitting(bool suspend);

    /// Takes the colour around the picture from the theme.
    void applyTheme();

signals:
    void sideChanged();
    void cancelRequested();

private:
    void sourceChanged();
    const DataStorage::DataPyramid* pyramidOfSide() const;
    void connectPyramid(const DataStorage::DataPyramid* pyramid);
    void placePreviewRect(IPoint centre);
    void fit();

    const OpenPicture& m_picture;
    DataView::ImageWindow* m_window;
    DataView::Navigator* m_navigator;
    DataView::PreviewRectTool m_previewTool;
    const DataStorage::DataPyramid* m_connected = nullptr;
    Side m_side = Side::Before;
    bool m_comparing = false;
    std::optional<double> m_fittedZoom; ///< While the view keeps this zoom, the picture follows the window's size.
    std::optional<double> m_suspendedFit;
    Document::EvalProgressBar* m_progressBar = nullptr;
    QTimer m_progressDelay;
};

} // namespace Nirax
