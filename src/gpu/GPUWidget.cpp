#include "gpu/GPUWidget.h"

#include "gpu/gl/Context.h"
#include "gpu/gl/GPUCaps.h"
#include "gpu/gl/Surface.h"

#include <QApplication>
#include <QMatrix4x4>
#include <QOpenGLContext>
#include <QPainter>
#include <QThread>
#include <QTimer>

namespace Nirax::GPU {

namespace {

void resetTextureUnit(int unit) {
    OGL::glActiveTextureARB(GL_TEXTURE0 + unit);
    for (GLenum capability : {GL_TEXTURE_2D, GL_TEXTURE_GEN_S, GL_TEXTURE_GEN_T, GL_TEXTURE_GEN_R, GL_TEXTURE_GEN_Q})
        glDisable(capability);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    glMatrixMode(GL_TEXTURE);
    glLoadIdentity();
}

void applyStartState(const tGPUCaps& caps) {
    glClearDepth(1);
    glClearStencil(0);
    for (GLenum capability :
         {GL_CULL_FACE, GL_COLOR_MATERIAL, GL_LIGHTING, GL_STENCIL_TEST, GL_DEPTH_TEST, GL_ALPHA_TEST, GL_BLEND})
        glDisable(capability);
    glShadeModel(GL_FLAT);
    glPolygonMode(GL_FRONT, GL_FILL);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_FALSE);
    glDepthFunc(GL_LEQUAL);
    glDepthRange(0, 1);
    glAlphaFunc(GL_ALWAYS, 0);
    glBlendFunc(GL_ONE, GL_ZERO);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glColor4f(1, 1, 1, 1);
    if (OGL::glActiveTextureARB) {
        for (int unit = caps.textureUnits - 1; unit >= 0; --unit)
            resetTextureUnit(unit);
    }
    for (GLenum matrix : {GL_PROJECTION, GL_MODELVIEW}) {
        glMatrixMode(matrix);
        glLoadIdentity();
    }
}

} // namespace

GPUWidget::GPUWidget(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags) {
    QPalette colors = palette();
    colors.setColor(QPalette::Highlight, Qt::blue);
    colors.setColor(QPalette::HighlightedText, Qt::white);
    setPalette(colors);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Highlight);
    setForegroundRole(QPalette::HighlightedText);
    setFont(QFont("Arial", 10));
}

GPUWidget::~GPUWidget() = default;

bool GPUWidget::MakeCurrentGPU() {
    if (QThread::currentThread() != thread()) {
        qCritical("Attempt call GPU function from other thread\n");
        return false;
    }
    if (!IsValidGPU())
        return false;
    m_context->MakeCurrent();
    return true;
}

void GPUWidget::DoneCurrentGPU() {
    if (m_context)
        m_context->DoneCurrent();
}

bool GPUWidget::IsValidGPU() const {
    return m_context && m_surface->isValid();
}

sDisplayMode GPUWidget::DisplayModeGPU() const {
    return m_context ? m_context->Mode() : m_mode;
}

void GPUWidget::SetDisplayModeGPU(const sDisplayMode& mode) {
    if (mode == m_mode)
        return;
    m_mode = ResolvedMode(mode);
    if (m_context) {
        DestroyContext();
        m_surface.reset(); // A surface keeps the format it was made with.
        CreateContext();
    }
}

int GPUWidget::ScreenId() const {
    return std::max(0, int(QGuiApplication::screens().indexOf(screen())));
}

tGPUCaps* GPUWidget::getGPUCaps() const {
    return tGPUCaps::Get(ScreenId());
}

bool GPUWidget::BeginScene() {
    return m_context && m_context->BeginScene();
}

void GPUWidget::EndScene() {
    if (m_context)
        m_context->EndScene();
}

void GPUWidget::PushModelMatrix() {
    if (m_context)
        glPushMatrix();
}

void GPUWidget::PopModelMatrix() {
    if (m_context)
        glPopMatrix();
}

void GPUWidget::LoadModelMatrix(const QMatrix4x4& matrix) {
    if (m_context)
        glLoadMatrixf(matrix.constData());
}

void GPUWidget::Invalidate() {
    if (m_surface)
        m_surface->update();
    else
        update();
}

QImage GPUWidget::GrabFrame() {
    return IsValidGPU() ? m_surface->grabFramebuffer() : QImage();
}

void GPUWidget::UpdateGPU() {
    if (!updatesEnabled())
        return;
    InitializeGPU();
    if (const CurrentGPU current{*this})
        OnPaintGPU();
}

void GPUWidget::OnInitializeGPU(bool) {
    applyStartState(*getGPUCaps());
}

void GPUWidget::OnCleanupGPU(bool reset) {
    if (m_context)
        m_context->OnCleanupGPU(reset);
}

void GPUWidget::OnResizeGPU(int, int) {}

void GPUWidget::OnPaintGPU() {}

void GPUWidget::CreateSurface() {
    if (m_surface || !DoTestDrawCaps())
        return;
    m_surface = std::make_unique<OGL::Surface>(CompletedMode(), this);
    connect(m_surface.get(), &OGL::Surface::FrameWanted, this, &GPUWidget::UpdateGPU);
    connect(m_surface.get(), &OGL::Surface::ContextEnding, this, &GPUWidget::CleanupContext);
    m_surface->show();
}

bool GPUWidget::InitializeGPU() {
    if (!m_context || m_context->initialized)
        return false;
    const CurrentGPU current(*this);
    if (!current)
        return false;
    m_context->initialized = true;
    m_context->ReadGrantedFormat();
    OnInitializeGPU(false);
    OnResizeGPU(width(), height());
    return true;
}

bool GPUWidget::TakeFrameLost() {
    return m_surface && m_surface->TakeFrameLost();
}

bool GPUWidget::event(QEvent* event) {
    if (event->type() == QEvent::Show && !m_context)
        CreateContext();
    else if (event->type() == QEvent::Hide && m_destroyContextOnHide)
        DestroyContext();
    return QWidget::event(event);
}

void GPUWidget::paintEvent(QPaintEvent*) {
    if (m_surface || IsNavigator())
        return;
    QPainter painter(this);
    painter.drawText(rect().adjusted(1, 1, 0, 0), Qt::AlignLeft | Qt::TextWordWrap, getGPUCaps()->InitsErrorText());
}

void GPUWidget::resizeEvent(QResizeEvent*) {
    if (m_mode.windowed) {
        m_mode.width = width();
        m_mode.height = height();
        if (m_context)
            m_context->ChangeBackBufferSize({width(), height()});
    }
    if (!InitializeGPU()) {
        if (const CurrentGPU current{*this})
            OnResizeGPU(width(), height());
    }
    // Last, because the surface paints as soon as it has its new size.
    if (m_surface)
        m_surface->setGeometry(rect());
}

sDisplayMode GPUWidget::ResolvedMode(const sDisplayMode& request) const {
    sDisplayMode mode = request;
    if (mode.width < 0 || mode.height < 0 || mode.colorBits < 0) {
        mode = tGPUCaps::VideoMode(ScreenId());
        mode.windowed = request.windowed;
        mode.doubleBuffer = request.doubleBuffer;
        mode.vsync = request.vsync;
        mode.depthBits = request.depthBits;
        mode.stencilBits = request.stencilBits;
    }
    if (mode.windowed) {
        mode.width = width();
        mode.height = height();
    }
    return mode;
}

sDisplayMode GPUWidget::CompletedMode() const {
    sDisplayMode mode = ResolvedMode(m_mode);
    mode.colorBits = std::max(mode.colorBits, 16);
    CheckDepthStencil(mode);
    return mode;
}

void GPUWidget::CreateContext() {
    CreateSurface();
    if (!m_surface)
        return;
    m_context = std::make_shared<OGL::cContext>(CompletedMode(), *m_surface);
    QTimer::singleShot(0, this, &GPUWidget::CheckSurface);
    Invalidate();
}

void GPUWidget::CleanupContext() {
    if (const CurrentGPU current{*this})
        OnCleanupGPU(false);
    if (m_context)
        m_context->initialized = false;
}

void GPUWidget::DestroyContext() {
    CleanupContext();
    m_context.reset();
}

/// Qt does not report a surface that got no usable context. It gives way to the error text until the next showing.
void GPUWidget::CheckSurface() {
    if (!m_context || !isVisible() || size().isEmpty())
        return;
    QString message = "Can't OGL::CreateContext->CreateContext";
    if (m_surface->isValid()) {
        const QOpenGLContext* native = m_surface->context();
        if (!native->isOpenGLES() && native->format().profile() != QSurfaceFormat::CoreProfile)
            return;
        const sDisplayMode& mode = m_context->Mode();
        message = QStringLiteral("OGL::Create, Unsupported PixelFormat( [%1] %2:%3_%4 )")
                      .arg(0)
                      .arg(mode.colorBits)
                      .arg(mode.depthBits)
                      .arg(mode.stencilBits);
    }
    OGL::SetAndPrintError(*getGPUCaps(), message, true);
    DestroyContext();
    m_surface.reset();
    update();
}

} // namespace Nirax::GPU
