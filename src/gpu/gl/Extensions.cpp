#include "gpu/gl/Extensions.h"

#include <QOpenGLContext>

#include <algorithm>
#include <type_traits>

namespace Nirax::GPU::OGL {

PFNGLBLENDCOLOREXTPROC glBlendColorEXT = nullptr;
PFNGLBLENDEQUATIONEXTPROC glBlendEquationEXT = nullptr;
PFNGLSECONDARYCOLORPOINTEREXTPROC glSecondaryColorPointerEXT = nullptr;
PFNGLSECONDARYCOLOR3FEXTPROC glSecondaryColor3fEXT = nullptr;
PFNGLSECONDARYCOLOR3FVEXTPROC glSecondaryColor3fvEXT = nullptr;
PFNGLACTIVETEXTUREARBPROC glActiveTextureARB = nullptr;
PFNGLCLIENTACTIVETEXTUREARBPROC glClientActiveTextureARB = nullptr;
PFNGLMULTITEXCOORD1FARBPROC glMultiTexCoord1fARB = nullptr;
PFNGLMULTITEXCOORD1FVARBPROC glMultiTexCoord1fvARB = nullptr;
PFNGLMULTITEXCOORD2FARBPROC glMultiTexCoord2fARB = nullptr;
PFNGLMULTITEXCOORD2FVARBPROC glMultiTexCoord2fvARB = nullptr;
PFNGLMULTITEXCOORD3FARBPROC glMultiTexCoord3fARB = nullptr;
PFNGLMULTITEXCOORD3FVARBPROC glMultiTexCoord3fvARB = nullptr;
PFNGLMULTITEXCOORD4FARBPROC glMultiTexCoord4fARB = nullptr;
PFNGLMULTITEXCOORD4FVARBPROC glMultiTexCoord4fvARB = nullptr;
PFNGLCOMPRESSEDTEXIMAGE3DARBPROC glCompressedTexImage3DARB = nullptr;
PFNGLCOMPRESSEDTEXIMAGE2DARBPROC glCompressedTexImage2DARB = nullptr;
PFNGLCOMPRESSEDTEXIMAGE1DARBPROC glCompressedTexImage1DARB = nullptr;
PFNGLCOMPRESSEDTEXSUBIMAGE3DARBPROC glCompressedTexSubImage3DARB = nullptr;
PFNGLCOMPRESSEDTEXSUBIMAGE2DARBPROC glCompressedTexSubImage2DARB = nullptr;
PFNGLCOMPRESSEDTEXSUBIMAGE1DARBPROC glCompressedTexSubImage1DARB = nullptr;
PFNGLGETCOMPRESSEDTEXIMAGEARBPROC glGetCompressedTexImageARB = nullptr;
PFNGLCOMBINERPARAMETERFVNVPROC glCombinerParameterfvNV = nullptr;
PFNGLCOMBINERPARAMETERIVNVPROC glCombinerParameterivNV = nullptr;
PFNGLCOMBINERPARAMETERFNVPROC glCombinerParameterfNV = nullptr;
PFNGLCOMBINERPARAMETERINVPROC glCombinerParameteriNV = nullptr;
PFNGLCOMBINERINPUTNVPROC glCombinerInputNV = nullptr;
PFNGLCOMBINEROUTPUTNVPROC glCombinerOutputNV = nullptr;
PFNGLFINALCOMBINERINPUTNVPROC glFinalCombinerInputNV = nullptr;
PFNGLGETCOMBINERINPUTPARAMETERFVNVPROC glGetCombinerInputParameterfvNV = nullptr;
PFNGLGETCOMBINERINPUTPARAMETERIVNVPROC glGetCombinerInputParameterivNV = nullptr;
PFNGLGETCOMBINEROUTPUTPARAMETERFVNVPROC glGetCombinerOutputParameterfvNV = nullptr;
PFNGLGETCOMBINEROUTPUTPARAMETERIVNVPROC glGetCombinerOutputParameterivNV = nullptr;
PFNGLGETFINALCOMBINERINPUTPARAMETERFVNVPROC glGetFinalCombinerInputParameterfvNV = nullptr;
PFNGLGETFINALCOMBINERINPUTPARAMETERIVNVPROC glGetFinalCombinerInputParameterivNV = nullptr;

namespace {

/// Where each entry point that a probe names is kept.
struct EntryPoint {
    const char* name;
    void (*store)(QFunctionPointer);
};

template <auto& pointer>
void store(QFunctionPointer function) {
    pointer = reinterpret_cast<std::remove_reference_t<decltype(pointer)>>(function);
}

constexpr EntryPoint entryPoints[] = {
    {"glBlendColorEXT", &store<glBlendColorEXT>},
    {"glBlendEquationEXT", &store<glBlendEquationEXT>},
    {"glSecondaryColorPointerEXT", &store<glSecondaryColorPointerEXT>},
    {"glSecondaryColor3fEXT", &store<glSecondaryColor3fEXT>},
    {"glSecondaryColor3fvEXT", &store<glSecondaryColor3fvEXT>},
    {"glActiveTextureARB", &store<glActiveTextureARB>},
    {"glClientActiveTextureARB", &store<glClientActiveTextureARB>},
    {"glMultiTexCoord1fARB", &store<glMultiTexCoord1fARB>},
    {"glMultiTexCoord1fvARB", &store<glMultiTexCoord1fvARB>},
    {"glMultiTexCoord2fARB", &store<glMultiTexCoord2fARB>},
    {"glMultiTexCoord2fvARB", &store<glMultiTexCoord2fvARB>},
    {"glMultiTexCoord3fARB", &store<glMultiTexCoord3fARB>},
    {"glMultiTexCoord3fvARB", &store<glMultiTexCoord3fvARB>},
    {"glMultiTexCoord4fARB", &store<glMultiTexCoord4fARB>},
    {"glMultiTexCoord4fvARB", &store<glMultiTexCoord4fvARB>},
    {"glCompressedTexImage3DARB", &store<glCompressedTexImage3DARB>},
    {"glCompressedTexImage2DARB", &store<glCompressedTexImage2DARB>},
    {"glCompressedTexImage1DARB", &store<glCompressedTexImage1DARB>},
    {"glCompressedTexSubImage3DARB", &store<glCompressedTexSubImage3DARB>},
    {"glCompressedTexSubImage2DARB", &store<glCompressedTexSubImage2DARB>},
    {"glCompressedTexSubImage1DARB", &store<glCompressedTexSubImage1DARB>},
    {"glGetCompressedTexImageARB", &store<glGetCompressedTexImageARB>},
    {"glCombinerParameterfvNV", &store<glCombinerParameterfvNV>},
    {"glCombinerParameterivNV", &store<glCombinerParameterivNV>},
    {"glCombinerParameterfNV", &store<glCombinerParameterfNV>},
    {"glCombinerParameteriNV", &store<glCombinerParameteriNV>},
    {"glCombinerInputNV", &store<glCombinerInputNV>},
    {"glCombinerOutputNV", &store<glCombinerOutputNV>},
    {"glFinalCombinerInputNV", &store<glFinalCombinerInputNV>},
    {"glGetCombinerInputParameterfvNV", &store<glGetCombinerInputParameterfvNV>},
    {"glGetCombinerInputParameterivNV", &store<glGetCombinerInputParameterivNV>},
    {"glGetCombinerOutputParameterfvNV", &store<glGetCombinerOutputParameterfvNV>},
    {"glGetCombinerOutputParameterivNV", &store<glGetCombinerOutputParameterivNV>},
    {"glGetFinalCombinerInputParameterfvNV", &store<glGetFinalCombinerInputParameterfvNV>},
    {"glGetFinalCombinerInputParameterivNV", &store<glGetFinalCombinerInputParameterivNV>},
};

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

/// Only for an extension that the string lists: its entry points in turn, each stored, up to the first that the
/// driver lacks.
bool passes(const Probe& probe, const char* extensions, bool quiet) {
    if (!HasExtention(probe.name, extensions, quiet))
        return false;
    for (const QByteArray& name : words(probe.entryPoints)) {
        const QFunctionPointer address = oglGetProcAddress(name.constData());
        const auto* kept =
            std::ranges::find_if(entryPoints, [&](const EntryPoint& entry) { return name == entry.name; });
        if (kept != std::end(entryPoints))
            kept->store(address);
        if (!address)
            return false;
    }
    return true;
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
        // The pair is probed in turn, the ARB one second; the message follows it before the later probes speak.
        if (probe.bit == ARB_texture_env_combine && eitherCombiner && !found.testAnyFlags(combiners))
            qCritical("OGL extention XXX_texture_env_combine not found\n");
    }
    return found;
}

} // namespace Nirax::GPU::OGL
