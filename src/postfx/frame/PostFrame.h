// The frame effect: makes the chosen style's frame once for an option and a size, and lays it on whichever part of the
// image is asked for. It belongs to one host and serves one thread at a time.
#pragma once

#include "base/Progress.h"
#include "datastorage/planes/PixelPlane.h"
#include "postfx/PostFrameOption.h"

#include <QImage>

#include <optional>

namespace Nirax {

class ZipModelTree;

/// Both calls are false when the style is unknown, its picture cannot be loaded, the image cannot take the frame, or
/// the work was stopped. Numbers outside their ranges are limited to them.
class PostFrame {
public:
    /// The plane holds `rect` of an image of that size. A preview never shrinks into its frame.
    bool MakePreview(const ZipModelTree* library, const PostFrameOption& option, IRect rect, ISize size,
                     DataStorage::PixelPlane& plane, DataStorage::ProgressData* progress);

    /// The destination gets `rect` of the framed source. They may be one plane.
    bool MakeResult(const ZipModelTree* library, const PostFrameOption& option, IRect rect,
                    const DataStorage::PixelPlane& source, DataStorage::PixelPlane& destination,
                    DataStorage::ProgressData* progress);

private:
    /// Brings the caches up to date, and leaves the progress at the share of the laying.
    bool prepare(const ZipModelTree* library, const PostFrameOption& option, ISize size,
                 DataStorage::ProgressData* progress);
    bool isMade(const PostFrameOption& option, ISize size) const;
    bool makeFrameByType(const PostFrameOption& option, ISize size, DataStorage::ProgressData* progress);
    bool lay(const PostFrameOption& option, DataStorage::PixelPlane& image, IRect rect, IPoint point) const;

    QImage m_picture;
    QString m_pictureUrl;
    DataStorage::DataChannel m_mask;
    DataStorage::PixelPlane m_framePlane;
    /// What the mask or the plane was made from; nothing while it is unfinished.
    std::optional<PostFrameOption> m_cachedOption;
    ISize m_cachedSize;
};

} // namespace Nirax
