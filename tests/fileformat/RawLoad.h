// Loading a camera raw file from memory through one reader, as its mosaic or developed.
#pragma once

#include "fileformat/FormatFixture.h"

#include <QBuffer>

namespace Nirax::Test {

using namespace DataStorage;

/// What a reader gave: its answer, its error, the plane and the metadata it filled.
struct Loaded {
    bool ok = false;
    QString error;
    PixelPlane plane;
    shared_ptr<MetaData> metaData = makeShared<MetaData>();
};

/// `file` through a fresh `Format`: the sensor's mosaic when `raw`, else the developed plane.
template <class Format>
Loaded loadRaw(const QByteArray& file, bool raw, ProgressData* progress = nullptr) {
    Format format;
    QBuffer buffer;
    buffer.setData(file);
    Loaded result;
    SmartPtr<cProfile> profile;
    result.ok = raw ? format.LoadRawData(&buffer, result.plane, profile, result.metaData, progress)
                    : format.LoadPlane(&buffer, result.plane, profile, result.metaData, nullptr, progress);
    result.error = format.LastError();
    return result;
}

} // namespace Nirax::Test
