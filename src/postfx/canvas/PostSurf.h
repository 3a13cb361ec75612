// The canvas effect: a texture becomes a relief, whose light and shade are laid over the image. It belongs to one host
// and serves one thread at a time.
#pragma once

#include "base/Progress.h"
#include "datastorage/planes/PixelPlane.h"
#include "postfx/PostSurfOption.h"

#include <QImage>

namespace Nirax {

class ZipModelTree;

/// Both calls are false when the texture cannot be loaded or is too small at its scale, the plane is not RGB, or the
/// work was stopped.
class PostSurf {
public:
    /// The plane holds `rect` of an image of that size. After a failure it is unchanged.
    bool MakePreview(const ZipModelTree* library, const PostSurfOption& option, IRect rect, ISize imageSize,
                     DataStorage::PixelPlane& plane, DataStorage::ProgressData* progress);

    /// The target gets `rect` of the source, shaded. They have one size, and may be one plane.
    bool MakeResult(const ZipModelTree* library, const PostSurfOption& option, IRect rect,
                    const DataStorage::PixelPlane& source, DataStorage::PixelPlane& target,
                    DataStorage::ProgressData* progress);

private:
    bool loadTexture(const ZipModelTree* library, const QString& url);
    bool rebuildNormals(const PostSurfOption::TextureOption& option, ISize size, DataStorage::ProgressData* progress);

    QImage m_texture;
    QString m_textureUrl;
    DataStorage::PixelPlane m_normals;         ///< Of the whole image; empty while there are none.
    PostSurfOption::TextureOption m_reliefKey; ///< What they were made from.
};

} // namespace Nirax
