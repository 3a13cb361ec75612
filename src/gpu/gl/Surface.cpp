#include "gpu/gl/Surface.h"

#include <QOpenGLContext>
#include <QScopedValueRollback>

#include <utility>

namespace Nirax::GPU::OGL {

QSurfaceFormat SurfaceFormat(const sDisplayMode& mode) {
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setDepthBufferSize(mode.depthBits);
    format.setStencilBufferSize(mode.stencilBits);
    format.setSwapBehavior(mode.doubleBuffer ? QSurfaceFormat::DoubleBuffer : QSurfaceFormat::SingleBuffer);
    format.setSwapInterval(mode.vsync && !mode.windowed);
    return format;
}

Surface::Surface(const sDisplayMode& mode, QWidget* parent) : QOpenGLWidget(parent) {
    setFormat(SurfaceFormat(mode));
    setUpdateBehavior(PartialUpdate);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(parent->rect());
    lower();
}

Surface::~Surface() {
    if (context())
        context()->disconnect(this);
}

bool Surface::TakeFrameLost() {
    // Qt does not call resizeGL for the framebuffer that it makes on a screen of another density.
    const bool denser = std::exchange(m_pixelRatio, devicePixelRatioF()) != devicePixelRatioF();
    return std::exchange(m_frameLost, false) || denser;
}

void Surface::initializeGL() {
    m_frameLost = true;
    connect(context(), &QOpenGLContext::aboutToBeDestroyed, this, &Surface::ContextEnding);
}

void Surface::resizeGL(int, int) {
    m_frameLost = true;
}

void Surface::paintGL() {
    const QScopedValueRollback painting(m_painting, true);
    emit FrameWanted();
}

} // namespace Nirax::GPU::OGL
