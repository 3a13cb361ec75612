#include "picture/batch/VirnBatchThread.h"

#include "effect/VirnFilter.h"
#include "picture/WorkingImage.h"

namespace Nirax {
using namespace DataStorage;

namespace {

constexpr double effectWeight = 10;

} // namespace

bool VirnBatchThread::makeImage(PixelPlane& plane, ProgressData& progress, QString& error) {
    const auto refuse = [&](const QString& reason) {
        if (!progress.stopFlag)
            error = reason;
        return false;
    };
    const ISize fullSize = plane.size();
    // Also where the reduced size rounds back to the picture's own, whose resampling is skipped then.
    const double rescaleWeight = exceedsLimit(fullSize, megaPixelLimit) ? 1 : 0;
    const double postWeight = postOption.appliedCount() > 0 ? 1 : 0;
    const double totalWeight = 2 * rescaleWeight + effectWeight + postWeight;
    const ProgressDataIsolation range(&progress);
    // Each step ends at the end of its share of the bar, also where it had nothing to count.
    const auto step = [&](double weight, const auto& work) {
        progress.nextStep(weight / totalWeight);
        const ProgressDataIsolation stepRange(&progress);
        if (!work())
            return false;
        progress.setEstimate(1);
        progress.incStep();
        return true;
    };

    if (!step(rescaleWeight, [&] { return toWorkingImage(plane, megaPixelLimit, &progress, StandardRgb::Keep); }))
        return refuse(tr("Its colors cannot be converted to RGB."));

    if (!step(effectWeight,
              [&] { return VirnFilter::FilterCore(nullptr, option, plane.rect(), plane, plane, &progress); }))
        return refuse(tr("The effect needs at least %1 × %1 pixels.").arg(VirnFilter::smallestSide));

    if (!step(postWeight, [&] { return postArt.MakeResult(postOption, plane.rect(), plane, plane, &progress); })
        && !progress.stopFlag) {
        skipImage(tr("The decoration cannot be applied. Its texture may be missing."));
        return false;
    }

    if (!step(rescaleWeight, [&] { return toFileImage(plane, fullSize, &progress, OpaqueAlpha::Keep); }))
        return refuse(tr("It cannot be brought back to its size."));
    return !progress.stopFlag;
}

} // namespace Nirax
