// The panel that shows the whole image with the visible part framed, and pans and zooms an image window's view. Its
// owner connects the image, or a reduced copy, to Viewport(), and hands the panel to ImageWindow::SetNavigator. GUI
// thread only.
#pragma once

#include "gpu/Decoration.h"

#include <QFrame>
#include <QPointer>

#include <memory>
#include <optional>

namespace Nirax::DataView {

class MultiViewport;

namespace Ui {
class Navigator;
}

class Navigator : public QFrame {
    Q_OBJECT

public:
    explicit Navigator(QWidget* parent = nullptr);
    ~Navigator() override;

    GPU::FastViewport* Viewport() const { return m_viewport.get(); }
    void SetSyncViewport(MultiViewport* view);
    bool SyncBaseImageExist() const;
    /// The size of the followed view's image over that of the thumbnail's.
    DPoint SyncViewportScale() const;
    void EmitDefferedUpdate(bool clickOperation);

    void setVisibleCaption(bool visible);
    void SetCaption(const QString& text);
    // The colours show at the next UpdateDecoration.
    void SetFrameColor(const QColor& color) { m_frameColor = color; }
    void SetPressedFrameColor(const QColor& color) { m_pressedFrameColor = color; }
    void SetOutFrameColor(const QColor& color) { m_outFrameColor = color; }
    void UpdateDecoration();

public slots:
    void Retranslate();
    void OnSetBaseImage();
    void OnSyncVRect();
    void OnFitImage();
    void OnSyncImageZoomed(double imageZoom);
    /// The end of a drag of the zoom slider, or its request for a settled view.
    void OnDefferedEndDrag();
    void OnSyncViewportEffectSchemeChanged(int effect);
    void OnZoomEdit();
    void OnZoomSlider(int value);
    void OnZoomButtonOut();
    void OnZoomButtonIn();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetUpViewport();
    void SetUpControls();
    void SetUpPlainLook();
    void ConnectControls();
    void SetCaptionFont();

    void HideDecorations();
    void UpdateMask(const DRect& frame);
    void BeginDrag(const DPoint& pos);
    void CentreViewAt(const DPoint& pos);

    /// The form's texts and the fit entry's; gives the fit entry's text.
    QString SetTexts();
    void CopyScheme(const GPU::FastViewport& source, int effect);
    void ZoomByClick(double zoom);

    std::unique_ptr<Ui::Navigator> m_form;
    QPointer<MultiViewport> m_view;
    GPU::Decoration m_frame;
    GPU::Decoration m_mask;
    std::unique_ptr<GPU::FastViewport> m_viewport; ///< After the decorations, so that it lets go of them first.
    bool m_fitted = false;
    std::optional<DPoint> m_grabOffset; ///< From the mouse to the frame's centre, during a drag.
    QColor m_frameColor{190, 60, 60};
    QColor m_pressedFrameColor{0, 255, 0};
    QColor m_outFrameColor{128, 128, 128, 90};
};

} // namespace Nirax::DataView
