// What the viewport needs of a graphics card, and the words for what a card lacks.
#pragma once

#include "gpu/gl/GPUCaps.h"

namespace Nirax::GPU {

inline constexpr OGL::Extensions viewportExtensions =
    OGL::NV_blend_square | OGL::ARB_multitexture | OGL::ARB_texture_border_clamp | OGL::SGIS_generate_mipmap
    | OGL::ARB_texture_env_combine | OGL::EXT_texture_env_combine | OGL::TextureStorageHint;

/// Judges a card that has just been probed. One that fails is marked so, with the reason for the user; the reason is
/// logged too.
bool MeetsViewportRequirements(tGPUCaps& caps);

} // namespace Nirax::GPU
