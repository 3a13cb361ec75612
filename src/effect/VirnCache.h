// What the effect remembers about one target between runs. It has no lock: one run uses it at a time, and its owner
// touches it only between runs.
#pragma once

#include "base/Geometry.h"
#include "datastorage/planes/PixelFormat.h"
#include "effect/NoisePattern.h"
#include "effect/Raster.h"
#include "effect/ToneTable.h"
#include "effect/VirnOption.h"

#include <optional>

/// The cache does not know which image it was made from: whoever changes the source calls forgetStages() or clearBuf().
struct VirnCache {
    /// The one format of the stage planes.
    static const Nirax::DataStorage::PixelFormat& stageFormat();

    /// Binds the cache to a rectangle of the source, with stage planes of its size and no stage computed; the caller
    /// then sets `valid`. The stage planes hold one format: any other is refused with std::invalid_argument.
    void allocBuf(const Nirax::IRect& area, const Nirax::DataStorage::PixelFormat& format = stageFormat());
    /// Unbinds a bound cache and gives its memory back; the tone table stays.
    void clearBuf();
    void forgetStages();
    /// Gives back more than half of its memory and forgets nothing; the next run only starts a little slower.
    void releaseWorkMemory();

    /// How many stages, counted from the first, it holds for that rectangle and option.
    int stagesFor(const Nirax::IRect& area, const VirnOption& option) const;

    bool valid = false;
    Nirax::IRect rect;

    /// A record is dropped before its plane is touched and set once the plane is complete, so whenever a run ends, a
    /// record that is present is true. The second never outlives the first.
    std::optional<VirnStageOption> stage1;
    std::optional<VirnStageOption> stage2;
    Nirax::VirnFilter::Raster<Nirax::VirnFilter::Color> stage1Plane;
    Nirax::VirnFilter::Raster<Nirax::VirnFilter::Color> stage2Plane;

    Nirax::VirnFilter::NoisePattern noisePattern;
    Nirax::VirnFilter::s_basicCache tone;

    /// Work memory: the sharpened input of a stage, and whatever a kernel needs while it runs.
    Nirax::VirnFilter::RasterMemory stageInput;
    Nirax::VirnFilter::RasterMemory scratch;
};
