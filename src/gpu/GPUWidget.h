// A widget that is drawn with OpenGL through four hooks. The drawing lands on a child surface that fills the widget
// and lets all input through; without a usable graphics card the widget shows the reason instead. GUI thread only.
#pragma once

#include "gpu/gl/DisplayMode.h"

#include <QWidget>

#include <memory>

class QMatrix4x4;

namespace Nirax::GPU {

class tGPUCaps;

namespace OGL {
class cContext;
class Surface;
} // namespace OGL

class GPUWidget : public QWidget {
    Q_OBJECT

public:
    /// The object name of a navigator's viewport, which shows no error text and repaints lazily and whole.
    static constexpr const char* navigatorName = "NavigatorViewport";

    explicit GPUWidget(QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    /// Does not call OnCleanupGPU: a derived widget releases its own objects first.
    ~GPUWidget() override;

    /// Calls nest; each one that succeeds needs a DoneCurrentGPU.
    bool MakeCurrentGPU();
    void DoneCurrentGPU();
    bool IsValidGPU() const;

    sDisplayMode DisplayModeGPU() const;
    void SetDisplayModeGPU(const sDisplayMode& mode);
    void SetDestroyContextOnHide(bool destroy) { m_destroyContextOnHide = destroy; }
    int ScreenId() const;
    tGPUCaps* getGPUCaps() const;

    bool BeginScene();
    void EndScene();
    void PushModelMatrix();
    void PopModelMatrix();
    void LoadModelMatrix(const QMatrix4x4& matrix);

    /// Schedules a frame. QWidget::update() does not reach the surface.
    void Invalidate();
    /// Draws a frame now and returns it; a null image without OpenGL.
    QImage GrabFrame();

protected:
    /// Keeps the widget's context current for a scope.
    class CurrentGPU {
    public:
        explicit CurrentGPU(GPUWidget& widget) : m_widget(widget.MakeCurrentGPU() ? &widget : nullptr) {}
        CurrentGPU(const CurrentGPU&) = delete;
        CurrentGPU& operator=(const CurrentGPU&) = delete;
        ~CurrentGPU() {
            if (m_widget)
                m_widget->DoneCurrentGPU();
        }
        explicit operator bool() const { return m_widget; }

    private:
        GPUWidget* m_widget;
    };

    virtual void UpdateGPU();
    /// Whether the card can draw what the derived widget needs.
    virtual bool DoTestDrawCaps() = 0;
    virtual void OnInitializeGPU(bool reset);
    virtual void OnCleanupGPU(bool reset);
    virtual void OnResizeGPU(int width, int height);
    virtual void OnPaintGPU();

    /// Makes the surface, if the card passes the test. Showing the widget does it at the latest, but Qt recreates a
    /// window that gets its first surface after it was created, so a derived constructor should.
    void CreateSurface();
    /// Runs OnInitializeGPU and OnResizeGPU if the context is new, and says whether it did.
    bool InitializeGPU();
    /// Whether the previous frame was lost since the last call.
    bool TakeFrameLost();
    bool IsNavigator() const { return objectName() == QLatin1String(navigatorName); }

    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    /// The request with the screen's video mode where it leaves size or depth open, and the widget's size when
    /// windowed.
    sDisplayMode ResolvedMode(const sDisplayMode& request) const;
    sDisplayMode CompletedMode() const;
    void CreateContext();
    void CleanupContext();
    void DestroyContext();
    void CheckSurface();

    /// As it was asked for, with the screen's and the widget's values where the request left them open.
    sDisplayMode m_mode;
    bool m_destroyContextOnHide = true;
    std::unique_ptr<OGL::Surface> m_surface;
    std::shared_ptr<OGL::cContext> m_context;
};

} // namespace Nirax::GPU
