#include "effect/VirnCache.h"

// The effect sets `valid` itself once the cache is bound.
void VirnCache::allocBuf(const Nirax::IRect& area) {
    forgetStages();
    rect = area;
}

// The tone table belongs to no picture, and stays.
void VirnCache::clearBuf() {
    if (!valid)
        return;
    valid = false;
    rect = {};
    forgetStages();
    stage1Plane = {};
    stage2Plane = {};
    noisePattern = {};
    releaseWorkMemory();
}

void VirnCache::forgetStages() {
    stage1.reset();
    stage2.reset();
}

void VirnCache::releaseWorkMemory() {
    stageInput = {};
    scratch = {};
}

int VirnCache::stagesFor(const Nirax::IRect& area, const VirnOption& option) const {
    if (!valid || rect != area || stage1 != option.stage1())
        return 0;
    return stage2 == option.stage2() ? 2 : 1;
}
