// The parameters of adjustments in the layered document file.
#include "document/Adjustment.h"
#include "document/adjustments/HueSaturation.h"
#include "document/adjustments/LevelsCurves.h"
#include "document/adjustments/ToneAdjustments.h"
#include "fileformat/native/NiraxFileStruct.h"

namespace Nirax::Document::FileFormat {
qint64 NiraxFileStruct::WriteAdjustment(const Adjustment& adjustment) {
    using eType = Adjustment::eType;
    qint64 written = 0;
    switch (adjustment.Type()) {
    case eType::Levels: {
        const auto& params = static_cast<const Adjustment_Levels&>(adjustment).Params();
        written += WriteLong(quint32(params.size()));
        for (const auto& [channel, level] : params) {
            written += WriteLong(quint32(channel));
            for (const float value : {level.SrcDark, level.SrcLight, level.Gamma, level.DstDark, level.DstLight})
                written += WriteFloat(value);
        }
        break;
    }
    case eType::Curves: {
        const auto& params = static_cast<const Adjustment_Curves&>(adjustment).Params();
        written += WriteLong(quint32(params.size()));
        for (const auto& [channel, curve] : params) {
            written += WriteLong(quint32(channel)) + PutChar(curve.splineMode ? 1 : 0)
                       + WriteLong(quint32(curve.points.size()));
            for (const auto& point : curve.points)
                written += WriteFloat(point.x) + WriteFloat(point.y);
            written += WriteLong(quint32(curve.curve.size()));
            for (const float value : curve.curve)
                written += WriteFloat(value);
        }
        break;
    }
    case eType::BrightnessContrast: {
        const auto& params = static_cast<const Adjustment_BrightnessContrast&>(adjustment).Params();
        written += WriteFloat(float(params.brightness)) + WriteFloat(float(params.contrast));
        break;
    }
    case eType::HueSaturation:
        for (const auto& range : static_cast<const Adjustment_HueSaturation&>(adjustment).Params().ranges) {
            written += WriteFloat(range.hue) + WriteFloat(range.saturation) + WriteFloat(range.lightness);
            for (const float bound : range.bounds)
                written += WriteFloat(bound);
        }
        break;
    case eType::Threshold:
        written += WriteLong(quint32(static_cast<const Adjustment_Threshold&>(adjustment).Params().threshold));
        break;
    case eType::Posterize: {
        const auto& params = static_cast<const Adjustment_Posterize&>(adjustment).Params();
        written += WriteLong(quint32(params.step)) + WriteLong(quint32(params.passes));
        break;
    }
    case eType::Invert:
    case eType::ColorBalance: break; // no parameters
    }
    return written;
}

namespace {

// The records are small: more entries than channels, or points than a curve table has, are damage.
constexpr quint32 maximumPoints = 4096 + 1;

} // namespace

template <class Params, class ReadOne>
Params BlockFileStruct::readPerChannel(const ReadOne& readOne) {
    const quint32 count = ReadLong();
    requireSound(count <= quint32(DataStorage::channelIdCount));
    Params params;
    for (quint32 i = 0; i < count; ++i) {
        const quint32 id = ReadLong();
        requireSound(id > 0 && id < quint32(DataStorage::channelIdCount));
        readOne(params[Channel(int(id))]);
    }
    return params;
}

float BlockFileStruct::readWithin(float low, float high) {
    const float value = ReadFloat();
    requireSound(std::isfinite(value) && value >= low && value <= high);
    return value;
}

DataStorage::LevelsParams BlockFileStruct::readLevels() {
    return readPerChannel<DataStorage::LevelsParams>([this](DataStorage::LevelsParam& level) {
        level.SrcDark = readWithin(0, 1);
        level.SrcLight = readWithin(0, 1);
        level.Gamma = readWithin(0.01f, 100);
        level.DstDark = readWithin(0, 1);
        level.DstLight = readWithin(0, 1);
    });
}

DataStorage::CurvesParams BlockFileStruct::readCurves() {
    return readPerChannel<DataStorage::CurvesParams>([this](DataStorage::CurvesParam& curve) {
        curve.splineMode = GetChar() != 0;
        const quint32 points = ReadLong();
        requireSound(points <= maximumPoints);
        curve.points.resize(points);
        for (auto& point : curve.points) {
            point.x = readWithin(0, 1);
            point.y = readWithin(0, 1);
        }
        const quint32 samples = ReadLong();
        requireSound(samples <= maximumPoints && samples != 1);
        curve.curve.resize(samples);
        for (float& value : curve.curve)
            value = readWithin(0, 1);
        // A spline needs two points to draw through, a free-hand curve its samples.
        requireSound(curve.splineMode ? points >= 2 || points == 0 : samples >= 2);
    });
}

void BlockFileStruct::ReadAdjustment(Adjustment& adjustment) {
    using eType = Adjustment::eType;
    switch (adjustment.Type()) {
    case eType::Levels: static_cast<Adjustment_Levels&>(adjustment).SetParams(readLevels()); break;
    case eType::Curves: static_cast<Adjustment_Curves&>(adjustment).SetParams(readCurves()); break;
    case eType::BrightnessContrast: {
        Adjustment_BrightnessContrast::sParams params;
        params.brightness = readWithin(-200, 200);
        params.contrast = readWithin(-200, 200);
        static_cast<Adjustment_BrightnessContrast&>(adjustment).SetParams(params);
        break;
    }
    case eType::HueSaturation: {
        Adjustment_HueSaturation::sParams params;
        for (auto& range : params.ranges) {
            range.hue = readWithin(-8, 8);
            range.saturation = readWithin(-1, 1);
            range.lightness = readWithin(-1, 1);
            for (float& bound : range.bounds)
                bound = readWithin(-8, 8);
        }
        static_cast<Adjustment_HueSaturation&>(adjustment).SetParams(params);
        break;
    }
    case eType::Threshold: {
        const quint32 threshold = ReadLong();
        requireSound(threshold <= 100);
        static_cast<Adjustment_Threshold&>(adjustment).SetParams({int(threshold)});
        break;
    }
    case eType::Posterize: {
        Adjustment_Posterize::sParams params;
        const quint32 step = ReadLong(), passes = ReadLong();
        requireSound(step >= 1 && step <= 255 && passes <= 8);
        params.step = int(step);
        params.passes = int(passes);
        static_cast<Adjustment_Posterize&>(adjustment).SetParams(params);
        break;
    }
    case eType::Invert:
    case eType::ColorBalance: break;
    }
}

} // namespace Nirax::Document::FileFormat
