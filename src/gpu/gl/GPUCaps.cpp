#include "gpu/gl/GPUCaps.h"

#include "gpu/gl/Context.h"

#include <QGuiApplication>
#include <QOpenGLContext>
#include <QScreen>

namespace Nirax::GPU {

namespace {

void validateScreen(int screen) {
    if (screen < -1 || screen >= QGuiApplication::screens().size())
        qCritical("Invalid screen index: %d, switch to parimary screen\n", screen);
}

const char* glText(GLenum name) {
    return reinterpret_cast<const char*>(glGetString(name));
}

int glLimit(GLenum name) {
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

bool cardAccepts(eTexFormat format) {
    constexpr int side = 16;
    const OGL::sColorFormat& gl = OGL::glGetColorFormat(format);
    glTexImage2D(GL_PROXY_TEXTURE_2D, 0, gl.internalFormat, side, side, 0, gl.format, gl.type, nullptr);
    GLint width = 0;
    glGetTexLevelParameteriv(GL_PROXY_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
    return width != 0;
}

} // namespace

tGPUCaps* tGPUCaps::Get(int screen) {
    validateScreen(screen);
    static tGPUCaps primary(0); // Qt lists the primary screen first.
    return &primary;
}

sDisplayMode tGPUCaps::VideoMode(int screen) {
    validateScreen(screen);
    sDisplayMode mode;
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (!primary)
        return mode;

    mode.width = primary->geometry().width();
    mode.height = primary->geometry().height();
    mode.colorBits = primary->depth();
    if (mode.colorBits == 24 || mode.colorBits == 32) {
        mode.redBits = mode.greenBits = mode.blueBits = 8;
        mode.alphaBits = mode.colorBits - 24;
    } else if (mode.colorBits == 16) {
        mode.redBits = mode.blueBits = 5;
        mode.greenBits = 6;
    }
    return mode;
}

bool tGPUCaps::Init(OGL::Extensions requested) {
    *this = tGPUCaps(screen);
    testState = Failed;

    const OGL::cTempContext context(screen);
    if (!context)
        return false;
    const char* offered = glText(GL_EXTENSIONS);
    if (!offered) {
        qCritical("Problems getting GL extension string using glGetString\n");
        return false;
    }

    glVersion = QString::fromLatin1(glText(GL_VERSION));
    glVendor = QString::fromLatin1(glText(GL_VENDOR));
    glRenderer = QString::fromLatin1(glText(GL_RENDERER));
    extensions = OGL::ProbeExtensions(requested, offered);
    maxTextureSize = glLimit(GL_MAX_TEXTURE_SIZE);
    textureUnits = extensions & OGL::ARB_multitexture ? glLimit(GL_MAX_TEXTURE_UNITS) : 1;
    maxAnisotropy = extensions & OGL::EXT_texture_filter_anisotropic ? glLimit(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT) : 1;

    // BGRX8 always goes up as BGRA8. The renderer "Generic" accepts the grey formats but cannot be trusted with them.
    const bool generic = glRenderer.compare(QLatin1String("Generic"), Qt::CaseInsensitive) == 0;
    for (int i = 0; i < texFormatCount; ++i) {
        const auto format = eTexFormat(i);
        textureFormats[i] =
            format != eTexFormat::BGRX8 && !(generic && format <= eTexFormat::LA8) && cardAccepts(format);
    }
    testState = Passed;
    return true;
}

void tGPUCaps::SetInitsErrorText(const QString& text, eTestState state) {
    testState = state;
    initsErrorText = text;
}

void OGL::SetAndPrintError(tGPUCaps& caps, const QString& message, bool skipGlError) {
    const GLenum error = skipGlError || !QOpenGLContext::currentContext() ? GL_NO_ERROR : glGetError();
    const QString suffix = error == GL_NO_ERROR ? QString() : QStringLiteral("[ 0x%1 ]").arg(error, 0, 16);
    QString text = QStringLiteral("ERROR: %1%2\n").arg(message, suffix);
    if (caps.testState == tGPUCaps::Passed) {
        text += QStringLiteral("Videocard: %1 ( %2 : %3 )\n").arg(caps.glVendor, caps.glRenderer, caps.glVersion);
        caps.SetInitsErrorText(text, caps.testState);
    }
    qCritical("%s", qPrintable(text));
}

} // namespace Nirax::GPU
