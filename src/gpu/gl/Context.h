// A GPU widget's hold on its surface's native context, from being shown to being hidden, with what lives that long. A
// process-wide stack makes nested make-current calls safe. GUI thread only.
#pragma once

#include "gpu/gl/DisplayMode.h"
#include "gpu/gl/MonotoneCache.h"

#include <memory>
#include <vector>

class QOffscreenSurface;
class QOpenGLContext;

namespace Nirax::GPU::OGL {

class Surface;

class cContext : public std::enable_shared_from_this<cContext> {
public:
    /// What the context has cost so far.
    struct sStatistics {
        int textures = 0; ///< Alive now.
        long uploads = 0;
    };

    cContext(const sDisplayMode& mode, Surface& surface);
    ~cContext();

    void MakeCurrent();
    /// Acts only when this context is the active one.
    void DoneCurrent();

    bool BeginScene();
    void EndScene();
    void ChangeBackBufferSize(const ISize& size);
    void OnCleanupGPU(bool reset);

    /// Needs this context to be active.
    GLuint CreateTexture();
    /// May be called under any context or none: the name then waits until this one is current.
    void DeleteTexture(GLuint name);

    /// The mode asked for until ReadGrantedFormat(), which takes over what the native context was granted: double
    /// buffer, depth, colour depth, stencil and alpha, with red, green and blue a third each of the colour without
    /// alpha.
    const sDisplayMode& Mode() const { return m_mode; }
    /// Needs the native context to exist.
    void ReadGrantedFormat();
    cMonotoneCache& MonotoneCache() { return m_monotoneCache; }

    bool initialized = false; ///< The widget's OnInitializeGPU has run.
    sStatistics statistics;

private:
    friend void PushContext(cContext* context);
    void DoCurrentContext();
    void DoDefaultContext();

    sDisplayMode m_mode;
    Surface& m_surface;
    bool m_inScene = false;
    std::vector<GLuint> m_orphans;
    cMonotoneCache m_monotoneCache;
};

/// Makes the context active once more; another one, or none, first releases the active context once.
void PushContext(cContext* context);
/// Releases the active context once.
void PopContext();
cContext* GetActiveContext();

/// A context that is current for as long as the card is probed.
class cTempContext {
public:
    explicit cTempContext(int screen);
    ~cTempContext();

    explicit operator bool() const { return m_current; }

private:
    std::unique_ptr<QOffscreenSurface> m_surface;
    std::unique_ptr<QOpenGLContext> m_context;
    bool m_current = false;
};

} // namespace Nirax::GPU::OGL
