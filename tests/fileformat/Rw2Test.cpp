// Panasonic raw files from the test writer: every coding, the borders, levels and pattern of the first directory,
// the embedded JPEG, and the block decoder's own rules.
#include "fileformat/RawLoad.h"
#include "fileformat/codec/PanasonicCodec.h"
#include "fileformat/raw/rw2/FileFormatRw2.h"
#include "fileformat/shared/RawCameras.h"

namespace Nirax::Test {
namespace {

Loaded loadRw2(const QByteArray& file, bool raw = true) {
    return loadRaw<FileFormat::FileFormatRw2>(file, raw);
}

TEST(Rw2, EveryCodingGivesTheSamples) {
    struct Case {
        const char* name;
        unsigned param;
        bool big;
    };
    const Case cases[] = {
        {"blocks, the ring loaded from 0x2008", 4, false},
        {"blocks, the ring loaded from 0", 3, false},
        {"12 bits with padding", 2, false},
        {"plain words, big-endian file", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rw2Spec spec;
        spec.param = c.param;
        spec.big = c.big;
        spec.left = 2;
        spec.top = 1;
        spec.samples = cameraScene(spec.width, spec.height, spec.bits);
        const Loaded raw = loadRw2(rw2File(spec));
        ASSERT_TRUE(raw.ok) << raw.error.toStdString();
        const unsigned width = spec.width - spec.left, height = spec.height - spec.top;
        ASSERT_EQ(raw.plane.size(), ISize(int(width), int(height)));
        // Each colour's black is its tag + 15.
        const std::vector<float> values = siteValues(raw.plane);
        std::vector<float> expected;
        const float black[4] = {16, 17, 18, 17};
        for (unsigned y = 0; y < height; ++y)
            for (unsigned x = 0; x < width; ++x) {
                // Filters 1: red green / green blue from the sensor's first site, moved with the borders.
                const unsigned sx = x + spec.left, sy = y + spec.top;
                const unsigned colour = (sy & 1) * 2 + (sx & 1);
                const float b = colour == 0 ? black[0] : colour == 3 ? black[2] : black[1];
                expected.push_back(std::max(0.0f, (float(spec.samples[sy * spec.width + sx]) - b) / 4095.0f));
            }
        EXPECT_TRUE(sameValues(values, expected));
    }
}

} // namespace
} // namespace Nirax::Test
