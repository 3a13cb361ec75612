#include "gpu/gl/Extensions.h"

#include <QOpenGLContext>

#include <algorithm>

namespace Nirax::GPU::OGL {

PFNGLACTIVETEXTUREARBPROC glActiveTextureARB = nullptr;
PFNGLMULTITEXCOORD2FARBPROC glMultiTexCoord2fARB = nullptr;

namespace {

struct Probe {
    eExtensions bit;
    const char* name;
    const char* entryPoints = ""; ///< Separated by spaces.
};

constexpr Probe probes[] = {
    {NV_blend_square, "GL_NV_blend_square"},
    {EXT_blend_color, "GL_EXT_blend_color", "glBlendColorEXT"},
    {EXT_blend_minmax, "GL_EXT_blend_minmax", "glBlendEquationEXT"},
    {EXT_blend_subtract, "GL_EXT_blend_subtract"},
    {EXT_secondary_color, "GL_EXT_secondary_color",
     "glSecondaryColorPointerEXT glSecondaryColor3fEXT glSecondaryColor3fvEXT"},
    {EXT_bgra, "GL_EXT_bgra"},
    {EXT_abgr, "GL_EXT_abgr"},
    {ARB_multitexture, "GL_ARB_multitexture",
     "glActiveTextureARB glClientActiveTextureARB glMultiTexCoord1fARB glMultiTexCoord1fvARB glMultiTexCoord2fARB "
     "glMultiTexCoord2fvARB glMultiTexCoord3fARB glMultiTexCoord3fvARB glMultiTexCoord4fARB glMultiTexCoord4fvARB"},
    {ARB_texture_compression, "GL_ARB_texture_compression",
     "glCompressedTexImage3DARB glCompressedTexImage2DARB glCompressedTexImage1DARB glCompressedTexSubImage3DARB "
     "glCompressedTexSubImage2DARB glCompressedTexSubImage1DARB glGetCompressedTexImageARB"},
    {ARB_texture_border_clamp, "GL_ARB_texture_border_clamp"},
    {SGIS_generate_mipmap, "GL_SGIS_generate_mipmap"},
    {EXT_texture_filter_anisotropic, "GL_EXT_texture_filter_anisotropic"},
    {EXT_texture_env_combine, "GL_EXT_texture_env_combine"},
    {ARB_texture_env_combine, "GL_ARB_texture_env_combine"},
    {EXT_texture_env_add, "GL_EXT_texture_env_add"},
    {EXT_texture_env_dot3, "GL_EXT_texture_env_dot3"},
    {ARB_texture_env_dot3, "GL_ARB_texture_env_dot3"},
    {ATI_texture_env_combine3, "GL_ATI_texture_env_combine3"},
    {NV_texture_env_combine4, "GL_NV_texture_env_combine4"},
    {NV_register_combiners, "GL_NV_register_combiners",
     "glCombinerParameterfvNV glCombinerParameterivNV glCombinerParameterfNV glCombinerParameteriNV glCombinerInputNV "
     "glCombinerOutputNV glFinalCombinerInputNV glGetCombinerInputParameterfvNV glGetCombinerInputParameterivNV "
     "glGetCombinerOutputParameterfvNV glGetCombinerOutputParameterivNV glGetFinalCombinerInputParameterfvNV "
     "glGetFinalCombinerInputParameterivNV"},
};

QByteArrayList words(const char* text) {
    QByteArrayList list = QByteArray(text).split(' ');
    list.removeAll(QByteArray());
    return list;
}

bool passes(const Probe& probe, const char* extensions, bool quiet) {
    const auto exists = [](const QByteArray& name) { return oglGetProcAddress(name.constData()) != nullptr; };
    return HasExtention(probe.name, extensions, quiet) && std::ranges::all_of(words(probe.entryPoints), exists);
}

template <class Function>
void resolve(Function& function, const char* name) {
    function = reinterpret_cast<Function>(oglGetProcAddress(name));
}

} // namespace

QFunctionPointer oglGetProcAddress(const char* name) {
    const QOpenGLContext* context = QOpenGLContext::currentContext();
    return context ? context->getProcAddress(name) : nullptr;
}

bool HasExtention(std::string_view name, const char* extensions, bool quiet) {
    const QByteArray wanted(name.data(), qsizetype(name.size()));
    const bool found = words(extensions).contains(wanted);
    if (!found && !quiet)
        qCritical("OGL extention '%s' not found\n", wanted.constData());
    return found;
}

Extensions ProbeExtensions(Extensions requested, const char* extensions) {
    // Either combine extension serves, so only the lack of both is worth a message.
    constexpr Extensions combiners = ARB_texture_env_combine | EXT_texture_env_combine;
    const bool eitherCombiner = requested.testFlags(combiners);

    Extensions found = requested;
    for (const Probe& probe : probes) {
        if (requested.testFlag(probe.bit))
            found.setFlag(probe.bit, passes(probe, extensions, eitherCombiner && combiners.testFlag(probe.bit)));
    }
    if (eitherCombiner && !found.testAnyFlags(combiners))
        qCritical("OGL extention XXX_texture_env_combine not found\n");
    if (found.testFlag(ARB_multitexture)) {
        resolve(glActiveTextureARB, "glActiveTextureARB");
        resolve(glMultiTexCoord2fARB, "glMultiTexCoord2fARB");
    }
    return found;
}

} // namespace Nirax::GPU::OGL
