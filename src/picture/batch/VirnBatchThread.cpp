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
    const double rescaleWeight = workingSize(fullSize, megaPixelLimit) == fullSize ? 0 : 1;
    const double postWeight = postOption.appliedCount() > 0 ? 1 : 0;
    const double totalWeight = 2 * rescaleWeight + effectWeight + postWeight;
    const ProgressDataIsolation range(&progress);

    progress.nextStep(rescaleWeight / totalWeight);
    if (!toWorkingImage(plane, megaPixelLimit, &progress, StandardRgb::Keep))
        return refuse(tr("Its colors cannot be converted to RGB."));

    progress.nextStep(effectWeight / totalWeight);
    if (!VirnFilter::FilterCore(nullptr, option, plane.rect(), plane, plane, &progress))
        return refuse(tr("The effect needs at least %1 × %1 pixels.").arg(VirnFilter::smallestSide));

    progress.nextStep(postWeight / totalWeight);
    if (!postArt.MakeResult(postOption, plane.rect(), plane, plane, &progress) && !progress.stopFlag) {
        skipImage(tr("The decoration cannot be applied. Its texture may be missing."));
        return false;
    }

    progress.nextStep(rescaleWeight / totalWeight);
    if (!toFileImage(plane, fullSize, &progress, OpaqueAlpha::Keep))
        return refuse(tr("It cannot be brought back to its size."));
    return !progress.stopFlag;
}

} // namespace Nirax
