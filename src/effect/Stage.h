// One of the effect's two filter stages: sharpening, the directional filter, the dark-level stretch and fine detail.
#pragma once

#include "base/Geometry.h"
#include "effect/Crew.h"
#include "effect/Raster.h"
#include "effect/VirnOption.h"

namespace Nirax::VirnFilter {

class Stage {
public:
    /// Scales follow the diagonal of the whole image, so that a preview looks like its part of the result.
    Stage(const VirnStageOption& option, ISize wholeImage);

    /// The share of the progress bar that it deserves, relative to the other steps of a run.
    double weight() const { return sharpenWeight() + linesWeight + detailWeight(); }

    /// All three rasters have one size. `work` may be `input`, and what it held is lost; `output` is neither. False
    /// after a stop request.
    bool render(const Crew& crew, RasterMemory& scratch, ConstColorView input, ColorView work, ColorView output) const;

private:
    static constexpr double linesWeight = 5.7;
    static constexpr float smallestSharpSigma = 0.3f;

    bool sharpens() const { return m_sharpSigma >= smallestSharpSigma && m_sharpAmount > 0; }
    double sharpenWeight() const { return sharpens() ? 1.3 : 0; }
    double detailWeight() const { return m_fineDetail > 0 ? 0.6 : 0; }

    bool m_invert;
    float m_sharpSigma;
    float m_sharpAmount;
    float m_radius;
    float m_darkLevel;
    float m_fineDetail;
};

} // namespace Nirax::VirnFilter
