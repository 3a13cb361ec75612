#include "gpu/gl/Context.h"

#include "gpu/gl/GPUCaps.h"
#include "gpu/gl/Surface.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>

namespace Nirax::GPU::OGL {

namespace {

struct sContextInfo {
    cContext* context;
    int count;
};

std::vector<sContextInfo>& contextStack() {
    static std::vector<sContextInfo> stack;
    return stack;
}

} // namespace

cContext::cContext(const sDisplayMode& mode, Surface& surface) : m_mode(mode), m_surface(surface) {}

cContext::~cContext() {
    if (!m_monotoneCache.IsEmpty())
        qCritical("MonotoneCache has texture object\n");
    std::erase_if(contextStack(), [this](const sContextInfo& info) { return info.context == this; });
    DoDefaultContext();
}

void cContext::MakeCurrent() {
    PushContext(this);
}

void cContext::DoneCurrent() {
    if (GetActiveContext() != this)
        return;
    if (--contextStack().back().count == 0) {
        contextStack().pop_back();
        DoDefaultContext();
    }
    if (cContext* next = GetActiveContext())
        next->DoCurrentContext();
}

void cContext::DoCurrentContext() {
    if (QOpenGLContext::currentContext() != m_surface.context())
        m_surface.makeCurrent();
    if (!m_orphans.empty())
        glDeleteTextures(GLsizei(m_orphans.size()), m_orphans.data());
    m_orphans.clear();
}

void cContext::DoDefaultContext() {
    if (!m_surface.IsPainting() && QOpenGLContext::currentContext() == m_surface.context())
        m_surface.doneCurrent();
}

bool cContext::BeginScene() {
    return m_inScene = m_surface.isValid();
}

void cContext::EndScene() {
    // Qt presents the frame when it composes the window, so there is nothing to swap.
    if (std::exchange(m_inScene, false))
        glFlush();
}

void cContext::ChangeBackBufferSize(const ISize& size) {
    m_mode.width = size.width;
    m_mode.height = size.height;
}

void cContext::ReadGrantedFormat() {
    const QSurfaceFormat granted = m_surface.context()->format();
    const auto bits = [](int size) { return std::max(size, 0); };
    m_mode.doubleBuffer = granted.swapBehavior() != QSurfaceFormat::SingleBuffer;
    m_mode.depthBits = bits(granted.depthBufferSize());
    m_mode.stencilBits = bits(granted.stencilBufferSize());
    m_mode.alphaBits = bits(granted.alphaBufferSize());
    m_mode.colorBits = bits(granted.redBufferSize()) + bits(granted.greenBufferSize()) + bits(granted.blueBufferSize())
                       + m_mode.alphaBits;
    m_mode.redBits = m_mode.greenBits = m_mode.blueBits = (m_mode.colorBits - m_mode.alphaBits) / 3;
}

void cContext::OnCleanupGPU(bool reset) {
    if (!reset)
        m_monotoneCache.Clear();
}

GLuint cContext::CreateTexture() {
    GLuint name = 0;
    glGenTextures(1, &name);
    ++statistics.textures;
    return name;
}

void cContext::DeleteTexture(GLuint name) {
    --statistics.textures;
    if (m_surface.isValid() && QOpenGLContext::currentContext() == m_surface.context())
        glDeleteTextures(1, &name);
    else
        m_orphans.push_back(name);
}

void PushContext(cContext* context) {
    if (context && GetActiveContext() == context) {
        ++contextStack().back().count;
    } else {
        PopContext();
        if (!context)
            return;
        contextStack().push_back({context, 1});
    }
    context->DoCurrentContext();
}

void PopContext() {
    if (cContext* active = GetActiveContext())
        active->DoneCurrent();
}

cContext* GetActiveContext() {
    return contextStack().empty() ? nullptr : contextStack().back().context;
}

cTempContext::cTempContext(int screen)
    : m_surface(std::make_unique<QOffscreenSurface>()), m_context(std::make_unique<QOpenGLContext>()) {
    m_context->setFormat(SurfaceFormat({}));
    if (!m_context->create()) {
        SetAndPrintError(*tGPUCaps::Get(screen), "Can't OGL::TempContext->aglCreateContext", false);
        return;
    }
    m_surface->setFormat(m_context->format());
    m_surface->create();
    m_current = m_surface->isValid() && m_context->makeCurrent(m_surface.get());
    if (!m_current)
        SetAndPrintError(*tGPUCaps::Get(screen), "Can't OGL::TempContext->aglChoosePixelFormat", false);
}

cTempContext::~cTempContext() {
    if (m_current)
        m_context->doneCurrent();
}

} // namespace Nirax::GPU::OGL
