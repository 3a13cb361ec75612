// The batch that applies the Virn effect and the post-effects. Its owner fills in the members before the start, and
// leaves them alone then.
#pragma once

#include "effect/VirnOption.h"
#include "picture/batch/BatchThread.h"
#include "postfx/PostArt.h"

namespace Nirax {

class VirnBatchThread : public BatchThread {
    Q_OBJECT

public:
    using BatchThread::BatchThread;
    ~VirnBatchThread() override { stop(); }

    /// The result has the size of the loaded image, in 8-bit RGB, and Alpha only where something is transparent.
    bool makeImage(DataStorage::PixelPlane& plane, DataStorage::ProgressData& progress, QString& error) override;

    double megaPixelLimit = 1.5; ///< A larger image is rendered reduced, and enlarged again.
    VirnOption option;
    PostArtOption postOption;
    PostArt postArt; ///< With a texture library of its own, which the owner opens.
};

} // namespace Nirax
