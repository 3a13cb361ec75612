// The image view: any number of pyramids and decorations at one zoom and scroll position. What it shows belongs to
// whoever connected it, and must be disconnected before it is destroyed. GUI thread only.
#pragma once

#include "base/AffineTransform.h"
#include "cmm/Profile.h"
#include "gpu/Decoration.h"
#include "gpu/GPUWidget.h"

#include <QCursor>

#include <memory>
#include <optional>
#include <vector>

namespace Nirax::GPU {

class DrawPasses;
class RepaintTimer;
class ViewportTitle;

struct sHitTestResult {
    Decoration* decoration;
    std::vector<int> ids;
};

/// viewport = (image + base offset) * scale - origin. "The base image" is the one visible MainPlane pyramid; a null
/// pyramid in a conversion stands for it.
class FastViewport : public GPUWidget {
    Q_OBJECT

public:
    using Pyramid = DataStorage::DataPyramid;
    using Profile = CMM::cProfile::ptr_t;

    /// The argument of EffectSchemeChanged.
    enum eScheme { SchemeBackground, SchemeTransparent, SchemeProtect, SchemeMask, SchemeAnts };

    /// Lets the image be scrolled up to half a viewport beyond its edges.
    static inline bool UseOuterBounds = false;

    explicit FastViewport(QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    ~FastViewport() override;

    // What is shown.
    void Connect(const Pyramid* pyramid, const DPoint& baseOffset = {},
                 DataView::DrawEffect effect = DataView::DrawEffect::MainPlane, float opacity = 1,
                 eInsertMode mode = InsertAfter, const Pyramid* relative = nullptr);
    /// Above all pyramids, by priority.
    void Connect(Decoration* decoration, eInsertMode mode = InsertAfter, const Decoration* relative = nullptr);
    /// Among the pyramids, at the rank of `effect`.
    void Connect(Decoration* decoration, DataView::DrawEffect effect, const Pyramid* relative = nullptr,
                 eInsertMode mode = InsertAfter);
    bool IsConnected(const Pyramid* pyramid) const;
    bool IsConnected(const Decoration* decoration) const;
    void Disconnect(const Pyramid* pyramid);
    void Disconnect(Decoration* decoration);
    /// Keeps the title.
    void DisconnectAll();

    bool IsVisible(const Pyramid* pyramid) const;
    void SetVisible(const Pyramid* pyramid, bool visible, bool repaint = true);
    float Opacity(const Pyramid* pyramid) const;
    void SetOpacity(const Pyramid* pyramid, float opacity, bool repaint = true);
    DataView::DrawEffect DrawEffect(const Pyramid* pyramid) const;
    void SetDrawEffect(const Pyramid* pyramid, DataView::DrawEffect effect, bool repaint = true);
    DPoint BaseOffset(const Pyramid* pyramid) const;
    void SetBaseOffset(const Pyramid* pyramid, const DPoint& offset, bool repaint = true);
    DataStorage::ChannelSet ChannelsFilter(const Pyramid* pyramid) const;
    void SetChannelsFilter(const Pyramid* pyramid, const DataStorage::ChannelSet& channels, bool repaint = true);

    DrawItemWO* VisibleBaseImage() const;
    const Pyramid* BaseImage() const;
    /// Applies the requested pivot and scale to the base image, which may have changed, and announces it.
    void EmitBaseImage();
    std::vector<sHitTestResult> HitTest(const DPoint& point, Decoration::eHitTestType type) const;
    const Profile& MonitorProfile() const { return m_monitorProfile; }

    // Where the image lies. The pivot is the image point at the centre of the viewport.
    ISize BaseImageSize() const;
    DSize VirtImageSize() const;
    DPoint ImageScale() const { return m_scale; }
    double ImageZoom() const { return m_scale.x; }
    DPoint ImagePivot() const { return m_pivot; }
    /// Whole numbers.
    DPoint ImageOrigin() const { return m_origin; }

    /// With `snap`, within the zoom range and a multiple of 0.001; without, cut to a multiple of 0.000001.
    static double SnapZoom(double zoom, bool snap);
    void SetImagePivot(const DPoint& pivot, bool onlyIfMoved);
    void SetImagePivot(const IPoint& pivot, bool onlyIfMoved);
    void SetImagePivotScale(const DPoint& pivot, const DPoint& scale, bool snap);
    void SetImagePivotScale(const IPoint& pivot, const DPoint& scale, bool snap);
    void SetImagePivotZoom(const DPoint& pivot, double zoom, bool snap);
    void SetImagePivotZoom(const IPoint& pivot, double zoom, bool snap);
    void SetImageScale(const DPoint& scale, bool snap);
    void SetImageZoom(double zoom, bool snap);
    /// The axis along which the view is not kept on the image. Only the sign counts.
    enum eFreeAxis { FreeVertical = -1, FreeNeither, FreeHorizontal };
    void SetSpecialPivot(int freeAxis) { m_specialPivot = freeAxis; }
    void Reset();
    void Fit2Viewport(bool snap);
    void FitRect2Viewport(const IRect& rect, bool snap);
    void FitWidth2Viewport(bool snap);
    void FitHeight2Viewport(bool snap);

    // A pivot and scale for later: they are applied by RefreshImageTransform and when a base image appears.
    void SetDefferedImagePivot(const DPoint& pivot) { m_requestedPivot = pivot; }
    void SetDefferedImageScale(const DPoint& scale) { m_requestedScale = scale; }
    void SetDefferedImagePivotScale(const DPoint& pivot, const DPoint& scale);
    DPoint DefferedImagePivot() const { return m_requestedPivot; }
    DPoint DefferedImageScale() const { return m_requestedScale; }
    bool HasDefferedTransform() const;
    void RefreshImageTransform();

    // Integer results are rounded towards the viewport and truncated towards the image; sizes are rounded both ways.
    DSize Image2Viewport(const DSize& size) const;
    ISize Image2Viewport(const ISize& size) const;
    DPoint Image2Viewport(const DPoint& point, const Pyramid* pyramid = nullptr) const;
    IPoint Image2Viewport(const IPoint& point, const Pyramid* pyramid = nullptr) const;
    LineT<double> Image2Viewport(const LineT<double>& line, const Pyramid* pyramid = nullptr) const;
    LineT<int> Image2Viewport(const LineT<int>& line, const Pyramid* pyramid = nullptr) const;
    DRect Image2Viewport(const DRect& rect, const Pyramid* pyramid = nullptr) const;
    IRect Image2Viewport(const IRect& rect, const Pyramid* pyramid = nullptr) const;
    DAffineTransform Image2Viewport(const Pyramid* pyramid = nullptr) const;
    DSize Viewport2Image(const DSize& size) const;
    ISize Viewport2Image(const ISize& size) const;
    DPoint Viewport2Image(const DPoint& point, const Pyramid* pyramid = nullptr) const;
    IPoint Viewport2Image(const IPoint& point, const Pyramid* pyramid = nullptr) const;
    LineT<double> Viewport2Image(const LineT<double>& line, const Pyramid* pyramid = nullptr) const;
    LineT<int> Viewport2Image(const LineT<int>& line, const Pyramid* pyramid = nullptr) const;
    DRect Viewport2Image(const DRect& rect, const Pyramid* pyramid = nullptr) const;
    IRect Viewport2Image(const IRect& rect, const Pyramid* pyramid = nullptr) const;
    DAffineTransform Viewport2Image(const Pyramid* pyramid = nullptr) const;

    /// The viewport in image pixels; with `clip`, only as far as the image reaches.
    DRect ImageViewRect(const Pyramid* pyramid = nullptr, bool clip = true) const;
    /// What the visible selection outlines enclose, in base-image pixels.
    DRect AntsBounds() const;

    // Looks.
    QColor BgrColor() const { return m_backgroundColor; }
    void SetBgrColor(const QColor& color);
    QColor SchemeMaskColor() const;
    void SetSchemeMaskColor(const QColor& color);
    void GetSchemeAnts(DataView::SpecialScheme& scheme) const;
    void SetSchemeAnts(const DataView::SpecialScheme& scheme);
    void GetSchemeProtect(DataView::SpecialScheme& scheme) const;
    void SetSchemeProtect(const DataView::SpecialScheme& scheme);
    void GetSchemeTransparent(DataView::SpecialScheme& scheme) const;
    void SetSchemeTransparent(const DataView::SpecialScheme& scheme);
    QString Title() const;
    /// A null text hides the title.
    void SetTitle(const QString& text);
    void GetTitleScheme(DataView::TitleScheme& scheme) const;
    void SetTitleScheme(const DataView::TitleScheme& scheme);

    // The mouse cursor. Remember and Restore nest; only the outermost pair acts.
    void SetCursor(const QCursor& cursor) { setCursor(cursor); }
    void SetBlankCursor() { setCursor(Qt::BlankCursor); }
    bool IsBlankCursor() const;
    void RememberCursor();
    void RestoreCursor();

    void StartAnimationTimer(int period);
    void StopAnimationTimer();
    bool IsAnimationTimerRunning() const;
    /// How many frames the viewport has drawn.
    std::uint64_t FramesDrawn() const;
    /// What draw items paint with.
    DrawPasses& Passes() { return *m_passes; }

public slots:
    /// Asks for a frame within about `deferMS` milliseconds. One frame serves a burst of requests.
    void Repaint(int deferMS);
    void Repaint() { Repaint(0); }
    /// Lets the changes that are under way gather first.
    void RepaintSoon() { Repaint(1); }
    /// Asks for a frame that redraws everything, not only what changed.
    void RepaintAll();
    void MonitorProfileChanged(Nirax::CMM::cProfile::ptr_t newProfile, const Nirax::CMM::cProfile::ptr_t& oldProfile);
    // A connected pyramid's signals; each acts on the item of the sending pyramid, and on nothing for another sender.
    void SourceUpdated(int transaction);
    void SourceFullRepaint(int transaction);
    void SourceRecreated(int transaction);
    /// A connected pyramid or decoration destroyed before it was disconnected stops the program.
    void SourceDestroyed(QObject* object);
    void DecorationUpdated(bool fullRepaint);
    void DecorationDestroyed(QObject* object);

signals:
    void SetBaseImage();
    void ImageZoomed(double imageZoom);
    void ViewportMoved(Nirax::DPoint imagePivot);
    void ViewportSized(Nirax::ISize viewportSize);
    void EffectSchemeChanged(int effect);

protected:
    bool event(QEvent* event) override;
    bool DoTestDrawCaps() override;
    void OnInitializeGPU(bool reset) override;
    void OnCleanupGPU(bool reset) override;
    void OnResizeGPU(int width, int height) override;
    void OnPaintGPU() override;

private:
    class Frame;
    using ItemList = std::vector<std::unique_ptr<DrawItemWO>>;

    /// Signals and repaints wait until a base image has met a visible widget.
    enum class TransformState { NoImage, Pending, Live };

    DrawItemWO* FindItem(const QObject* object) const;
    /// The item of the pyramid whose signal is being delivered.
    DrawItemWO* SenderItem() const;
    DrawItemWO& InsertItem(std::unique_ptr<DrawItemWO> item, eInsertMode mode, const QObject* relative);
    std::unique_ptr<DrawItemWO> TakeItem(const QObject* object);
    bool Holds(const QObject* decoration) const;
    void Attach(Decoration* decoration);
    void Detach(Decoration* decoration);
    void DetachAll();
    void ReleaseResources(DrawItemGPU& item);
    void ShowNextBaseImage(const DrawItemWO* except);
    void ItemChanged(const DrawItemWO& item, bool repaint);

    void FitAround(const DRect& rect, double zoom, bool snap);
    void SchemeChanged(eScheme scheme);
    Profile ScreenProfile() const;
    void FollowScreens();

    ItemList m_drawItems;                   ///< By ascending rank.
    std::vector<Decoration*> m_decorations; ///< By ascending priority.
    Profile m_monitorProfile;
    bool m_fullRepaint = true;

    DPoint m_scale{1, 1};
    DPoint m_origin;
    DPoint m_pivot;
    DPoint m_requestedPivot;
    DPoint m_requestedScale{1, 1};
    DPoint m_lastEmittedPivot{-1, -1};
    std::optional<ISize> m_lastBaseSize;
    int m_specialPivot = FreeNeither;
    TransformState m_transformState = TransformState::NoImage;
    int m_screensSpanned = 0;
    QPoint m_lastFramePos;

    int m_cursorNesting = 0;
    std::optional<QCursor> m_savedCursor;
    QColor m_backgroundColor{136, 136, 136};

    std::unique_ptr<DrawPasses> m_passes;
    std::unique_ptr<RepaintTimer> m_timer;
    std::unique_ptr<ViewportTitle> m_title;
};

} // namespace Nirax::GPU
