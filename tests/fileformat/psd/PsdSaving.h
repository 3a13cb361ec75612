// Writing a layered document through the layered format into memory, as the tests of that format do.
#pragma once

#include "document/DocumentData.h"
#include "fileformat/MemoryReadWrite.h"
#include "fileformat/psd/FileFormatPSD.h"

#include <gtest/gtest.h>

namespace Nirax::Test {

/// The bytes of the saved file, with its layers and transparency kept unless they are turned off.
inline QByteArray saveLayered(const Document::FileFormat::FileFormatPSD& format, const Document::snapshots_t& snapshots,
                              const DataStorage::PixelPlane& composite, bool layers = true, bool alpha = true) {
    using namespace Document::FileFormat;
    SaveOptionsPtr options = format.MakeSaveOptions(snapshots, composite, true);
    format.FinalizeSaveOptions(options, snapshots, composite);
    options->SetUsedLayers(layers);
    options->SetUsedAlpha(alpha);
    MemoryDevice file;
    options->device = &file.buffer;
    EXPECT_TRUE(format.Save(options, nullptr)) << format.LastError().toStdString();
    return file.buffer.data();
}

} // namespace Nirax::Test
