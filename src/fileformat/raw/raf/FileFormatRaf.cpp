#include "fileformat/raw/raf/FileFormatRaf.h"

#include <array>

namespace Nirax::Document::FileFormat {

namespace {

/// Each Exif orientation as the matrix that it applies to (x, y) about the picture's centre, y pointing down.
using Turn = std::array<int, 4>;
constexpr Turn turns[8] = {
    {1, 0, 0, 1},   // 1: as stored
    {-1, 0, 0, 1},  // 2: mirrored left to right
    {-1, 0, 0, -1}, // 3: half a turn
    {1, 0, 0, -1},  // 4: mirrored top to bottom
    {0, 1, 1, 0},   // 5: across the main diagonal
    {0, -1, 1, 0},  // 6: a quarter turn clockwise
    {0, -1, -1, 0}, // 7: across the other diagonal
    {0, 1, -1, 0},  // 8: a quarter turn counter-clockwise
};

} // namespace

unsigned short composeOrientations(unsigned short first, unsigned short second) {
    const auto turn = [](unsigned short orientation) {
        return turns[orientation >= 1 && orientation <= 8 ? orientation - 1 : 0];
    };
    const Turn a = turn(first), b = turn(second);
    const Turn both = {b[0] * a[0] + b[1] * a[2], b[0] * a[1] + b[1] * a[3], b[2] * a[0] + b[3] * a[2],
                       b[2] * a[1] + b[3] * a[3]};
    for (unsigned short i = 0; i < 8; ++i)
        if (turns[i] == both)
            return static_cast<unsigned short>(i + 1);
    return 1;
}

bool FileFormatRaf::isRawFile(QIODevice* device) const {
    if (device->peek(8) == "FUJIFILM")
        return true;
    return fail(ErrorText::BadFileFormat);
}

void FileFormatRaf::readImage(RafFileStruct& reader, PixelPlane& mosaic, ProgressData* progress) const {
    switch (reader.Layout()) {
    case RafLayout::Folded: reader.ReadFujiImage(mosaic, progress); return;
    case RafLayout::Diagonal: reader.ReadFujiImage2(mosaic, progress); return;
    case RafLayout::Exr: reader.ReadFujiImageEXR(mosaic, progress); return;
    case RafLayout::SixBySix: reader.ReadFujiImage6x6(mosaic, progress); return;
    case RafLayout::Bayer: reader.ReadImage(mosaic, progress); return;
    }
}

void FileFormatRaf::develop(RafFileStruct& reader, PContainerNode& root, PixelPlane& plane,
                            DevelopRequest& request) const {
    const unsigned short stated = reader.Orientation;
    if (reader.RotatedSensor && request.stage == DevelopStage::Picture)
        reader.Orientation = composeOrientations(6, stated);
    try {
        ReaderFormat::develop(reader, root, plane, request);
    } catch (...) {
        reader.Orientation = stated;
        throw;
    }
    reader.Orientation = stated;
}

DevelopWeights FileFormatRaf::weights(const RafFileStruct& reader) const {
    DevelopWeights weights;
    weights.splitTurn(reader.MosaicType);
    return weights;
}

} // namespace Nirax::Document::FileFormat
