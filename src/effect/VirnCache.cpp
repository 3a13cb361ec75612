#include "effect/VirnCache.h"

#include <stdexcept>

const Nirax::DataStorage::PixelFormat& VirnCache::stageFormat() {
    using enum Nirax::DataStorage::Channel;
    static const Nirax::DataStorage::PixelFormat format({Red, Green, Blue}, Nirax::DataStorage::ChannelType::Float);
    return format;
}

// The effect sets `valid` itself once the cache is bound.
void VirnCache::allocBuf(const Nirax::IRect& area, const Nirax::DataStorage::PixelFormat& format) {
    if (format != stageFormat())
        throw std::invalid_argument("VirnCache: stage planes are float RGB");
    forgetStages();
    rect = area;
    stage1Plane.resize(area.width(), area.height());
    stage2Plane.resize(area.width(), area.height());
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
