// The child widget on which a GPUWidget's frames land. Qt owns its native context and its framebuffer, which keeps the
// previous frame. GUI thread only.
#pragma once

#include "gpu/gl/DisplayMode.h"

#include <QOpenGLWidget>

namespace Nirax::GPU::OGL {

class Surface : public QOpenGLWidget {
    Q_OBJECT

public:
    Surface(const sDisplayMode& mode, QWidget* parent);
    ~Surface() override;

    /// Whether Qt is in the middle of a frame, and so needs the context to stay current.
    bool IsPainting() const { return m_painting; }
    /// Whether the framebuffer was replaced since the last call.
    bool TakeFrameLost();

signals:
    void FrameWanted();
    /// The native context can be made current one last time.
    void ContextEnding();

protected:
    void initializeGL() override;
    void resizeGL(int width, int height) override;
    void paintGL() override;

private:
    bool m_painting = false;
    bool m_frameLost = true;
    qreal m_pixelRatio = 0;
};

/// A request for fixed-function OpenGL in that mode.
QSurfaceFormat SurfaceFormat(const sDisplayMode& mode);

} // namespace Nirax::GPU::OGL
