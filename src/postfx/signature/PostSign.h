// The signature effect: renders a text or a picture once, and blends it in wherever the option places it. It belongs to
// one host and serves one thread at a time.
#pragma once

#include "base/Progress.h"
#include "datastorage/planes/PixelPlane.h"
#include "postfx/PostSignOption.h"

#include <QImage>

namespace Nirax {

/// Both calls are false when the picture cannot be loaded, the plane is not RGB, or the work was stopped.
class PostSign {
public:
    PostSign() = default;
    PostSign(const PostSign&) = delete;
    PostSign& operator=(const PostSign&) = delete;

    /// The plane holds `rect` of an image of that size, or the whole image.
    bool MakePreview(const PostSignOption& option, IRect rect, ISize size, DataStorage::PixelPlane& plane,
                     DataStorage::ProgressData* progress);

    /// The target gets `rect` of the source, signed. They may be one plane.
    bool MakeResult(const PostSignOption& option, IRect rect, const DataStorage::PixelPlane& source,
                    DataStorage::PixelPlane& target, DataStorage::ProgressData* progress);

private:
    /// Brings the caches up to date, and leaves the progress at the share of the placing.
    bool prepare(const PostSignOption& option, DataStorage::ProgressData* progress);
    bool needsRendering(const PostSignOption& option) const;

    QImage m_picture;
    QString m_pictureUrl;
    DataStorage::PixelPlane m_signaturePlane;
    PostSignOption m_rendered; ///< What m_signaturePlane shows, unless that is empty.
};

} // namespace Nirax
