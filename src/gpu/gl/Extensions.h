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

// The entry points of the extensions, null until their extension is probed; every probe stores them anew. The
// drawing passes call glActiveTextureARB and glMultiTexCoord2fARB.
extern PFNGLBLENDCOLOREXTPROC glBlendColorEXT;
extern PFNGLBLENDEQUATIONEXTPROC glBlendEquationEXT;
extern PFNGLSECONDARYCOLORPOINTEREXTPROC glSecondaryColorPointerEXT;
extern PFNGLSECONDARYCOLOR3FEXTPROC glSecondaryColor3fEXT;
extern PFNGLSECONDARYCOLOR3FVEXTPROC glSecondaryColor3fvEXT;
extern PFNGLACTIVETEXTUREARBPROC glActiveTextureARB;
extern PFNGLCLIENTACTIVETEXTUREARBPROC glClientActiveTextureARB;
extern PFNGLMULTITEXCOORD1FARBPROC glMultiTexCoord1fARB;
extern PFNGLMULTITEXCOORD1FVARBPROC glMultiTexCoord1fvARB;
extern PFNGLMULTITEXCOORD2FARBPROC glMultiTexCoord2fARB;
extern PFNGLMULTITEXCOORD2FVARBPROC glMultiTexCoord2fvARB;
extern PFNGLMULTITEXCOORD3FARBPROC glMultiTexCoord3fARB;
extern PFNGLMULTITEXCOORD3FVARBPROC glMultiTexCoord3fvARB;
extern PFNGLMULTITEXCOORD4FARBPROC glMultiTexCoord4fARB;
extern PFNGLMULTITEXCOORD4FVARBPROC glMultiTexCoord4fvARB;
extern PFNGLCOMPRESSEDTEXIMAGE3DARBPROC glCompressedTexImage3DARB;
extern PFNGLCOMPRESSEDTEXIMAGE2DARBPROC glCompressedTexImage2DARB;
extern PFNGLCOMPRESSEDTEXIMAGE1DARBPROC glCompressedTexImage1DARB;
extern PFNGLCOMPRESSEDTEXSUBIMAGE3DARBPROC glCompressedTexSubImage3DARB;
extern PFNGLCOMPRESSEDTEXSUBIMAGE2DARBPROC glCompressedTexSubImage2DARB;
extern PFNGLCOMPRESSEDTEXSUBIMAGE1DARBPROC glCompressedTexSubImage1DARB;
extern PFNGLGETCOMPRESSEDTEXIMAGEARBPROC glGetCompressedTexImageARB;
extern PFNGLCOMBINERPARAMETERFVNVPROC glCombinerParameterfvNV;
extern PFNGLCOMBINERPARAMETERIVNVPROC glCombinerParameterivNV;
extern PFNGLCOMBINERPARAMETERFNVPROC glCombinerParameterfNV;
extern PFNGLCOMBINERPARAMETERINVPROC glCombinerParameteriNV;
extern PFNGLCOMBINERINPUTNVPROC glCombinerInputNV;
extern PFNGLCOMBINEROUTPUTNVPROC glCombinerOutputNV;
extern PFNGLFINALCOMBINERINPUTNVPROC glFinalCombinerInputNV;
extern PFNGLGETCOMBINERINPUTPARAMETERFVNVPROC glGetCombinerInputParameterfvNV;
extern PFNGLGETCOMBINERINPUTPARAMETERIVNVPROC glGetCombinerInputParameterivNV;
extern PFNGLGETCOMBINEROUTPUTPARAMETERFVNVPROC glGetCombinerOutputParameterfvNV;
extern PFNGLGETCOMBINEROUTPUTPARAMETERIVNVPROC glGetCombinerOutputParameterivNV;
extern PFNGLGETFINALCOMBINERINPUTPARAMETERFVNVPROC glGetFinalCombinerInputParameterfvNV;
extern PFNGLGETFINALCOMBINERINPUTPARAMETERIVNVPROC glGetFinalCombinerInputParameterivNV;

/// Needs a current context.
QFunctionPointer oglGetProcAddress(const char* name);

/// Whether `name` is a whole word of the extension string.
bool HasExtention(std::string_view name, const char* extensions, bool quiet);

/// Those of the requested extensions that the string lists and whose entry points all exist.
Extensions ProbeExtensions(Extensions requested, const char* extensions);

} // namespace Nirax::GPU::OGL
