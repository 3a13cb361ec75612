// The host of the post-effects: applies the signature, the canvas and the frame in the order that an option gives.
// The effects keep caches, so a host serves one thread at a time; a copy shares only the texture library, and may work
// beside it.
#pragma once

#include "postfx/PostArtOption.h"
#include "postfx/canvas/PostSurf.h"
#include "postfx/frame/PostFrame.h"
#include "postfx/signature/PostSign.h"

#include <memory>

namespace Nirax {

/// The first effect that fails or is stopped ends a rendering with false, as does an unknown id in the order. The image
/// then holds what was drawn before, and is no result.
class PostArt {
public:
    /// With an empty library of its own.
    PostArt();
    PostArt(const PostArt& other) : m_tree(other.m_tree) {}
    PostArt& operator=(const PostArt&) = delete;

    /// No host that shares the library may be rendering.
    bool OpenArchive(const QString& fileName);
    ZipModelTree& tree() const { return *m_tree; }

    /// The plane holds `rect` of an image of that size.
    bool MakePreview(const PostArtOption& option, IRect rect, ISize size, DataStorage::PixelPlane& plane,
                     DataStorage::ProgressData* progress);

    /// The plane is a thumbnail of an image of that size. It gets no canvas, and no signature too small to be seen.
    bool MakePresetPreview(const PostArtOption& option, ISize size, DataStorage::PixelPlane& plane,
                           DataStorage::ProgressData* progress);

    /// The target gets `rect` of the decorated source. They may be one plane.
    bool MakeResult(const PostArtOption& option, IRect rect, const DataStorage::PixelPlane& source,
                    DataStorage::PixelPlane& target, DataStorage::ProgressData* progress);

private:
    std::shared_ptr<ZipModelTree> m_tree;
    PostSign m_sign;
    PostSurf m_surf;
    PostFrame m_frame;
};

} // namespace Nirax
