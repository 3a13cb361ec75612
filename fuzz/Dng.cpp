// DNG files.
#include "fileformat/shared/RawWriter.h"
#include "support/Files.h"
#include "support/Pictures.h"
#include "support/Target.h"

namespace Nirax::Fuzz {
namespace {

using namespace Test;

RawFields cameraFields() {
    RawFields fields(false);
    fields.bytes(50706, QByteArray::fromHex("01040000"));
    fields.srationals(50721, {1, 0, 0, 0, 1, 0, 0, 0, 1}).shorts(50778, {21}).rationals(50728, {1, 1, 1});
    fields.longs(50829, {2, 2, 14, 18});
    return fields;
}

RawImage scene(unsigned spp, unsigned bits, RawCoding coding, bool tiled) {
    RawImage image;
    image.width = 20;
    image.height = 16;
    image.samplesPerPixel = spp;
    image.bits = bits;
    image.coding = coding;
    image.predictor = coding == RawCoding::Deflate ? 2 : 1;
    if (tiled)
        image.tileWidth = image.tileLength = 16;
    else
        image.rowsPerStrip = 5;
    for (unsigned i = 0; i < 20 * 16 * spp; ++i)
        image.samples.push_back(quint16(i * 37 % (1u << std::min(bits, 12u))));
    return image;
}

} // namespace

QByteArrayList seeds() {
    QByteArrayList files;
    for (const RawCoding coding :
         {RawCoding::Plain, RawCoding::Packed, RawCoding::LosslessJpeg, RawCoding::Deflate, RawCoding::PackBits})
        for (const bool tiled : {false, true}) {
            RawFields bayer = cameraFields();
            bayer.shorts(262, {32803}).shorts(33421, {2, 2}).bytes(33422, QByteArray::fromHex("00010102"));
            bayer.bytes(51009, opcodeList({{0, 0, 8, 8, 0, 1, 2, 1, {0, 0.5}}}), Undefined);
            files << dngFile(scene(1, coding == RawCoding::Packed ? 12 : 16, coding, tiled), bayer);
        }
    RawFields linear = cameraFields();
    linear.shorts(262, {34892}).longs(50937, {2, 2, 1}).floats(50938, std::vector<float>(12, 1.0f));
    files << dngFile(scene(3, 16, RawCoding::Deflate, true), linear);
    RawImage lossy = scene(3, 8, RawCoding::LossyJpeg, true);
    files << dngFile(lossy, linear, 8, 6);
    RawFields gray = cameraFields();
    gray.erase(50721).shorts(262, {32803}).shorts(33421, {2, 2}).bytes(33422, QByteArray::fromHex("00010102"));
    RawImage floats = scene(1, 16, RawCoding::Plain, false);
    floats.floats = true;
    floats.floatSamples.assign(20 * 16, 0.5f);
    files << dngFile(floats, gray);
    // Files whose data end early, in strips and in tiles.
    for (const bool tiled : {false, true}) {
        const QByteArray whole = files[tiled ? 1 : 0];
        files << whole.left(whole.size() * 2 / 3);
    }
    return files;
}

QByteArrayList samples() {
    // Whole, and cut to their first 200 kB: the tags of a large file are reached within the fuzzer's length.
    constexpr qsizetype cut = 200 * 1024;
    QByteArrayList files = samplesIn("raw", "*.dng");
    for (qsizetype i = 0, count = files.size(); i < count; ++i)
        if (files[i].size() > cut)
            files << files[i].first(cut);
    return files;
}

bool attack(const QByteArray& bytes) {
    return attackPicture("dng", bytes);
}

} // namespace Nirax::Fuzz
