// The OpenGL extensions that can be probed, and their entry points. GUI thread only.
#pragma once

#include <QFlags>
#include <qopengl.h>

#include <string_view>

namespace Nirax::GPU::OGL {

enum eExtensions {
    NV_blend_square = 0x1,
    EXT_blend_color = 0x2,
    EXT_blend_minmax = 0x4,
    EXT_blend_subtract = 0x8,
    EXT_secondary_color = 0x10,
    EXT_bgra = 0x20,
    EXT_abgr = 0x40,
    ARB_multitexture = 0x80,
    ARB_texture_compression = 0x100,
    ARB_texture_border_clamp = 0x200,
    SGIS_generate_mipmap = 0x400,
    EXT_texture_filter_anisotropic = 0x800,
    EXT_texture_env_add = 0x1000,
    EXT_texture_env_dot3 = 0x2000,
    ARB_texture_env_dot3 = 0x4000,
    ARB_texture_env_combine = 0x8000,
    EXT_texture_env_combine = 0x10000,
    ATI_texture_env_combine3 = 0x20000,
    NV_texture_env_combine4 = 0x40000,
    NV_register_combiners = 0x80000,
    TextureStorageHint = 0x2000000, ///< Has no probe, and no effect on this platform.
};
using Extensions = QFlags<eExtensions>;
Q_DECLARE_OPERATORS_FOR_FLAGS(Extensions)

// The entry points that the drawing passes call; null until ARB_multitexture has been probed.
extern PFNGLACTIVETEXTUREARBPROC glActiveTextureARB;
extern PFNGLMULTITEXCOORD2FARBPROC glMultiTexCoord2fARB;

/// Needs a current context.
QFunctionPointer oglGetProcAddress(const char* name);

/// Whether `name` is a whole word of the extension string.
bool HasExtention(std::string_view name, const char* extensions, bool quiet);

/// Those of the requested extensions that the string lists and whose entry points all exist.
Extensions ProbeExtensions(Extensions requested, const char* extensions);

} // namespace Nirax::GPU::OGL
