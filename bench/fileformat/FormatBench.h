// The picture that the file-format benchmarks save and load, and the saving and loading they time.
#pragma once

#include "datastorage/planes/PixelPlane.h"
#include "fileformat/FileFormatBase.h"
#include "fileformat/MemoryReadWrite.h"
#include "support/Planes.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <random>

namespace Nirax::Document::FileFormat {

/// 24 megapixels of slow waves under a little grain, which compress about as a photograph does; made once.
inline const PixelPlane& grainyPicture() {
    static const PixelPlane plane = [] {
        constexpr ISize size{6000, 4000};
        std::minstd_rand grain;
        PixelPlane made(standardChannels(ColorSpace::RGB, false), ChannelType::UInt8, size);
        for (const Channel channel : made.channelSet())
            made.addChannel(channel, Test::channelOf<uchar>(size, [&](int x, int y) {
                                return std::abs((x / (8 + int(channel)) + y / 9) % 480 - 240) + int(grain() % 8);
                            }));
        return made;
    }();
    return plane;
}

/// `plane` saved by `format`, with its options as `adjust` leaves them. Empty on failure.
inline QByteArray savedBy(const FileFormatBase& format, const PixelPlane& plane,
                          const std::function<void(FileSaveOptionsBase&)>& adjust) {
    MemoryDevice file;
    SaveOptionsPtr options = format.MakeSaveOptions(plane, {}, false);
    format.FinalizeSaveOptions(options, plane, {}, {});
    adjust(*options);
    options->device = &file.buffer;
    return format.Save(options, nullptr) ? file.buffer.data() : QByteArray();
}

/// Loads `bytes` through a fresh `Format` on every iteration.
template <class Format>
void loadEachTime(benchmark::State& state, const QByteArray& bytes) {
    MemoryDevice file(bytes);
    for (auto _ : state) {
        PixelPlane plane;
        SmartPtr<cProfile> profile;
        shared_ptr<MetaData> metaData;
        if (!Format().LoadPlane(&file.buffer, plane, profile, metaData, nullptr, nullptr))
            state.SkipWithError("The file did not load.");
    }
}

} // namespace Nirax::Document::FileFormat
