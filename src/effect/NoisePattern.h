// The streaky noise that hatches the picture. It depends only on its size, smoothness and angle, and is kept in a
// cache for as long as those stay the same.
#pragma once

#include "base/Geometry.h"
#include "effect/Crew.h"
#include "effect/Raster.h"

#include <optional>

namespace Nirax::VirnFilter {

class NoisePattern {
public:
    struct Shape {
        ISize size;
        int smoothness;
        int angle; ///< In degrees.

        bool operator==(const Shape&) const = default;
    };

    bool has(const Shape& shape) const { return m_shape == shape; }

    /// After a stop request the result is false, and the kept pattern and its shape stay as they were.
    bool make(const Crew& crew, RasterMemory& scratch, const Shape& shape);

    /// The largest magnitude is 1.
    RasterView<const float> samples() const { return m_samples.view(); }

private:
    std::optional<Shape> m_shape;
    Raster<float> m_samples;
    Raster<float> m_making; ///< Memory for the next pattern, kept to be reused.
};

} // namespace Nirax::VirnFilter
