// The picture of a frame on its way from the texture to the border: brightened, mirrored and scaled. A plain value.
#pragma once

#include "base/Geometry.h"
#include "base/Progress.h"

#include <QImage>

#include <optional>
#include <vector>

namespace Nirax {

/// Counts steps as the frames made of a picture do: the stop flag is read before each count, and when it is up, nothing
/// is counted and the result is false.
inline bool countUnlessStopped(DataStorage::BaseProgressData* progress, int count = 1) {
    if (DataStorage::stopRequested(progress))
        return false;
    DataStorage::countStep(progress, count);
    return true;
}

class FramePicture {
public:
    /// Whether a picture of this size may be made. A very long texture in a wide frame would take all memory.
    static bool isAffordable(ISize size) { return size.area() <= 1 << 28; }
    /// The size that a picture has at this height.
    static ISize sizeAtHeight(const QImage& picture, int height);

    /// Transparent.
    explicit FramePicture(ISize size) : m_size(size), m_pixels(size.area()) {}
    /// With the luma raised by `brightness` percent. Counts a step per row, and stops, unfinished, at a raised stop
    /// flag, which the caller then sees.
    FramePicture(const QImage& picture, int brightness, DataStorage::BaseProgressData* progress = nullptr);

    ISize size() const { return m_size; }
    const QRgb* data() const { return m_pixels.data(); }
    QRgb& at(int x, int y) { return m_pixels[std::size_t(y) * m_size.width + x]; }
    QRgb at(int x, int y) const { return m_pixels[std::size_t(y) * m_size.width + x]; }

    /// Evens out the slow changes of brightness along each smooth row, so that repeats join without a step. Counts a
    /// step per row; false, unfinished, at a raised stop flag.
    bool levelRows(DataStorage::BaseProgressData* progress = nullptr);
    /// Nothing when the resampling fails.
    std::optional<FramePicture> scaled(ISize size) const;

private:
    ISize m_size;
    std::vector<QRgb> m_pixels;
};

} // namespace Nirax
