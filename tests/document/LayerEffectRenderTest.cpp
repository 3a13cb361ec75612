// The renderings of the layer effects: blocks, scratch reuse, the worked examples of each effect, hostile parameters.

#include "datastorage/transfer/Transfer.h"
#include "document/ContourField.h"
#include "document/EffectRendering.h"
#include "document/LayerEffects.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <numeric>

namespace Nirax::Document {
namespace {

using namespace DataStorage;

const ChannelSet rgba{Channel::Red, Channel::Green, Channel::Blue, Channel::Alpha};

/// An anti-aliased disc as a lone alpha channel.
DataChannel disc(ChannelType type, const ISize& size, float cx, float cy, float radius) {
    std::vector<float> samples(std::size_t(size.area()));
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x) {
            const float d = std::hypot(float(x) + 0.5f - cx, float(y) + 0.5f - cy);
            samples[std::size_t(y) * size.width + x] = std::clamp(radius - d + 0.5f, 0.0f, 1.0f);
        }
    DataChannel floats(size, ChannelType::Float);
    setData(floats, floats.rect(), samples.data(), size.width * std::ptrdiff_t(sizeof(float)));
    return DataChannel(floats, type);
}

/// Opaque where `inside` holds, else transparent.
DataChannel shape(ChannelType type, const ISize& size, const std::function<bool(int, int)>& inside) {
    DataChannel floats(size, ChannelType::Float);
    const float one = 1;
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x)
            if (inside(x, y))
                floats.fillRect(IRect(x, y, x + 1, y + 1), &one);
    return DataChannel(floats, type);
}

IRect opaqueBounds(const DataChannel& alpha) {
    std::vector<float> samples(std::size_t(alpha.size().area()));
    getData(DataChannel(alpha, ChannelType::Float), alpha.rect(), samples.data(),
            alpha.width() * std::ptrdiff_t(sizeof(float)));
    IRect bounds;
    for (int y = 0; y < alpha.height(); ++y)
        for (int x = 0; x < alpha.width(); ++x)
            if (samples[std::size_t(y) * alpha.width() + x] > 0)
                bounds |= IRect(x, y, x + 1, y + 1);
    return bounds;
}

struct Rendered {
    PixelPlane plane;
    IRect area;

    /// The four channels of a rectangle as floats in 0..1, row by row.
    std::vector<float> read(const IRect& rect) const {
        std::vector<float> values(std::size_t(rect.area()) * 4);
        getData(plane, rect, values.data(), rect.width() * std::ptrdiff_t(4 * sizeof(float)),
                PixelFormat(rgba, ChannelType::Float));
        return values;
    }
    float alphaAt(int x, int y) const { return read(IRect(x, y, x + 1, y + 1))[3]; }
};

/// The effect rendered over the dirty rectangle (the whole raster when empty) at one scale.
Rendered render(const LayerEffect& effect, const DataChannel& alpha, BufferMgr& buffers, float scale = 1.0f,
                const std::atomic<int>& stop = std::atomic<int>(0), const IRect& changed = {}) {
    Rendered out{PixelPlane(rgba, alpha.type(), alpha.size()), opaqueBounds(alpha)};
    ChannelsDirty dirty;
    dirty.Set(rgba, changed.isEmpty() ? alpha.rect() : changed);
    effect.Apply(dirty, alpha, scale, out.plane, out.area, stop, buffers);
    return out;
}

/// Scratch buffers that an earlier, larger render left full of other samples.
void soil(BufferMgr& buffers) {
    const std::array types{ChannelType::UInt8, ChannelType::UInt16, ChannelType::Float};
    for (ChannelType type : types) {
        PixelPlane* plane = buffers.Get("tmp_pp", type, {1500, 1300}, {Channel::A, Channel::B, Channel::Alpha});
        for (Channel channel : {Channel::A, Channel::B, Channel::Alpha}) {
            SampleValue value;
            const float half = 0.7f;
            convertMemory(&value, &half, type, ChannelType::Float, 1);
            plane->channelReadWrite(channel)->fillRect(plane->rect(), &value);
        }
    }
    for (const char* name : {"Data_buf", "Data_buf2", "Mask_buf", "Float_buf", "Float_buf2", "Float_buf3", "Float_buf4",
                             "Float_buf5", "Mix_buf"}) {
        constexpr unsigned long count = 4'000'000;
        std::fill_n(buffers.Get<unsigned char>(name, count), count, 0x5b);
    }
}

/// Each effect with parameters that make all of its steps count.
struct EffectCase {
    const char* name;
    std::function<shared_ptr<LayerEffect>()> make;
};

template <class E, class Set>
shared_ptr<LayerEffect> with(Set set) {
    auto* effect = new E;
    set(effect->params);
    return shared_ptr<LayerEffect>(effect);
}

const EffectCase effectCases[] = {
    {"DropShadow", [] { return with<DropShadow>([](ShadowParams& p) { p.size = 9, p.spread = 20; }); }},
    {"InnerShadow", [] { return with<InnerShadow>([](ShadowParams& p) { p.size = 9, p.spread = 20; }); }},
    {"Satin", [] { return with<Satin>([](SatinParams&) {}); }},
    {"OuterGlow", [] { return with<OuterGlow>([](GlowParams&) {}); }},
    {"InnerGlow", [] { return with<InnerGlow>([](GlowParams&) {}); }},
    {"ColorOverlay", [] { return with<ColorOverlay>([](OverlayParams&) {}); }},
    {"ColorStroke", [] { return with<ColorStroke>([](StrokeParams& p) { p.smooth = 4; }); }},
    {"Emboss", [] { return with<Emboss>([](EmbossParams&) {}); }},
    {"Bevel", [] { return with<Bevel>([](EmbossParams& p) { p.smooth = 0; }); }},
    {"Scarf", [] { return with<Scarf>([](EmbossParams& p) { p.size = 12; }); }},
};

class EffectOnLargeDisc : public testing::TestWithParam<ChannelType> {};

// A disc wider than one block, rendered once and again moved by an odd offset in a larger raster: the blocks fall
// elsewhere on the disc, so a seam shows as a difference. The second render runs on soiled scratch buffers, and a
// third on the used ones must repeat the first exactly. A change of part of the layer, rendered on soiled buffers, must
// give what it gives on fresh ones.
TEST_P(EffectOnLargeDisc, NoSeamAtBlocksAndTheSameResultWithUsedScratch) {
    const ChannelType type = GetParam();
    const ISize size{1300, 1200};
    const IPoint shift{64, 128};
    const DataChannel alpha = disc(type, size, 620.3f, 600.7f, 520);
    const DataChannel moved = disc(type, {size.width + shift.x, size.height + shift.y}, 620.3f + float(shift.x),
                                   600.7f + float(shift.y), 520);
    for (const EffectCase& row : effectCases) {
        SCOPED_TRACE(row.name);
        const shared_ptr<LayerEffect> effect = row.make();
        BufferMgr fresh;
        const Rendered first = render(*effect, alpha, fresh);
        BufferMgr used;
        soil(used);
        const Rendered second = render(*effect, moved, used);
        const Rendered again = render(*effect, alpha, used);

        const IRect changed(900, 400, 1200, 700);
        BufferMgr unused;
        const Rendered partial = render(*effect, alpha, unused, 1.0f, std::atomic<int>(0), changed);
        soil(used);
        EXPECT_EQ(partial.read(IRect(size)),
                  render(*effect, alpha, used, 1.0f, std::atomic<int>(0), changed).read(IRect(size)));

        const IRect whole(size);
        const std::vector<float> a = first.read(whole);
        const std::vector<float> b = second.read(whole.translated(shift));
        const std::vector<float> c = again.read(whole);
        for (std::size_t i = 0; i < a.size(); ++i)
            if (a[i] != c[i]) {
                ADD_FAILURE() << row.name << ": used scratch differs at " << (i / 4) % size.width << ","
                              << (i / 4) / size.width << " channel " << i % 4 << ": " << a[i] << " vs " << c[i];
                break;
            }
        EXPECT_EQ(first.area.translated(shift), second.area);
        float worst = 0;
        double coverage = 0;
        for (std::size_t i = 3; i < a.size(); i += 4) {
            worst = std::max(worst, std::abs(a[i] - b[i]));
            coverage += a[i];
        }
        EXPECT_LE(worst, 1.5f / 255);
        EXPECT_GT(coverage, 1000.0) << "the effect drew nothing";
    }
}

INSTANTIATE_TEST_SUITE_P(Types, EffectOnLargeDisc,
                         testing::Values(ChannelType::UInt8, ChannelType::UInt16, ChannelType::Float));

TEST(EffectRendering, OffsetsTruncateASinglePrecisionAngle) {
    const struct {
        int angle;
        IPoint offset;
    } rows[] = {{0, {10, 0}},   {45, {7, 7}},   {90, {0, 9}},   {120, {-5, 8}},
                {135, {-7, 7}}, {180, {-9, 0}}, {270, {0, -9}}, {360, {9, 0}}};
    for (const auto& row : rows)
        EXPECT_EQ(Detail::effectOffset(row.angle, 10), row.offset) << row.angle;
}

TEST(EffectRendering, ChokeLiftsCoverageAboveTheThreshold) {
    EXPECT_NEAR(Detail::choked(0.3f, 0.5f, Detail::Choke::Outer), 0.59f, 1e-6f);
    EXPECT_EQ(Detail::choked(0.505f, 0.5f, Detail::Choke::Outer), 1.0f);
    // The clamp's own roundings stay, short of 1 but never beyond it.
    EXPECT_EQ(Detail::choked(0.8f, 0.9f, Detail::Choke::Outer), 0.999999762f);
    EXPECT_EQ(Detail::choked(0.1f, 0.75f, Detail::Choke::Inner), 0.999999881f);
    EXPECT_EQ(Detail::choked(1.0f, 0.75f, Detail::Choke::Outer), 1.0f);
    EXPECT_EQ(Detail::choked(0.005f, 0.9f, Detail::Choke::Outer), 0.005f);
    EXPECT_EQ(Detail::choked(0.02f, 1.0f, Detail::Choke::Outer), 1.0f);
    EXPECT_NEAR(Detail::choked(0.7f, 0.0f, Detail::Choke::Inner), 0.3f, 1e-6f);
}

TEST(EffectRendering, BlocksAreNearlyEqualAndAtMost1024) {
    const Detail::BlockGrid grid(IRect(0, 0, 2500, 900));
    EXPECT_EQ(grid.blockWidth(), 834);
    EXPECT_EQ(grid.blockHeight(), 900);
    std::vector<IRect> blocks;
    const std::atomic<int> stop(0);
    grid.walk(stop, [&](const IRect& block) {
        blocks.push_back(block);
        return true;
    });
    ASSERT_EQ(blocks.size(), 3u);
    EXPECT_EQ(blocks[2], IRect(1668, 0, 2500, 900));
}

// A float sample that is not a number is on neither side of the threshold: off the mask inside and outside alike.
TEST(ContourField, ASampleThatIsNotANumberLiesOffTheMaskOnEitherSide) {
    const ISize size{6, 3};
    const float row[] = {1, 1, 1, std::numeric_limits<float>::quiet_NaN(), 0, 0};
    DataChannel alpha(size, ChannelType::Float);
    for (int y = 0; y < size.height; ++y)
        setData(alpha, IRect(0, y, size.width, y + 1), row, sizeof(row));
    const struct {
        Detail::OutlineSide side;
        std::vector<std::uint8_t> middleRow;
    } cases[] = {{Detail::OutlineSide::Inner, {2, 1, 2, 0, 0, 0}}, {Detail::OutlineSide::Outer, {0, 0, 0, 0, 2, 1}}};
    for (const auto& [side, middleRow] : cases) {
        SCOPED_TRACE(int(side));
        Detail::ContourField<float> field;
        BufferMgr buffers;
        ASSERT_TRUE(field.compute(alpha, alpha.rect(), {3, 3, 0.5f, int(side)}, std::atomic<int>(0), buffers));
        EXPECT_EQ(std::vector(field.mask() + size.width, field.mask() + 2 * size.width), middleRow);
    }
}

TEST(DropShadow, DefaultsMoveAHardSilhouetteBySevenAndSeven) {
    const DataChannel alpha =
        shape(ChannelType::UInt8, {80, 80}, [](int x, int y) { return x >= 20 && x < 40 && y >= 10 && y < 30; });
    BufferMgr buffers;
    const Rendered out = render(DropShadow(), alpha, buffers);
    EXPECT_EQ(out.area, IRect(20, 10, 47, 37));
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 80; ++x) {
            const bool inShadow = x >= 27 && x < 47 && y >= 17 && y < 37;
            ASSERT_EQ(out.alphaAt(x, y), inShadow ? 1.0f : 0.0f) << x << "," << y;
        }
    EXPECT_EQ(out.read(IRect(30, 20, 31, 21))[0], 0.0f); // black
}

TEST(DropShadow, LevelOneHalvesTheDistance) {
    // Distance 20 at level 1 is 10: the offset of the defaults at full size.
    const DataChannel alpha = shape(ChannelType::UInt8, {40, 40}, [](int x, int y) { return x == 10 && y == 10; });
    DropShadow shadow;
    shadow.params.distance = 20;
    BufferMgr buffers;
    const Rendered out = render(shadow, alpha, buffers, 0.5f);
    EXPECT_EQ(out.alphaAt(17, 17), 1.0f);
    EXPECT_EQ(out.alphaAt(10, 10), 0.0f);
}

TEST(InnerShadow, FallsInFromTheEdgesOfAWholeOpaquePlane) {
    const DataChannel alpha = shape(ChannelType::UInt8, {40, 30}, [](int, int) { return true; });
    BufferMgr buffers;
    const Rendered out = render(InnerShadow(), alpha, buffers);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            ASSERT_EQ(out.alphaAt(x, y), x < 7 || y < 7 ? 1.0f : 0.0f) << x << "," << y;
}

/// The stroke's coverage along a row that crosses the left edge, at x = edge, of an opaque bar 60 pixels wide (border
/// 50), up to the middle of the bar.
std::vector<float> strokeRow(int position, int size, float scale, int edge) {
    const int width = 2 * edge;
    const DataChannel alpha = shape(ChannelType::UInt8, {width, 20},
                                    [edge, scale](int x, int) { return x >= edge && x < edge + int(60 * scale); });
    ColorStroke stroke;
    stroke.params.position = position;
    stroke.params.size = size;
    stroke.params.border = 50;
    BufferMgr buffers;
    const Rendered out = render(stroke, alpha, buffers, scale);
    std::vector<float> row;
    const int end = edge + int(30 * scale);
    const std::vector<float> values = out.read(IRect(0, 10, end, 11));
    for (int x = 0; x < end; ++x)
        row.push_back(values[std::size_t(x) * 4 + 3]);
    return row;
}

TEST(ColorStroke, BandsLieInsideAcrossAndOutsideTheOutline) {
    // The sub-pixel outline lies at x = 99.5; a size of 6 covers six pixels' worth on every row.
    const struct {
        int position;
        int firstFull, lastFull;
    } rows[] = {{0, 100, 104}, {1, 97, 102}, {2, 95, 99}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.position);
        const std::vector<float> coverage = strokeRow(row.position, 6, 1.0f, 100);
        for (int x = 0; x < int(coverage.size()); ++x)
            EXPECT_EQ(coverage[x] == 1.0f, x >= row.firstFull && x <= row.lastFull) << x;
        EXPECT_NEAR(std::accumulate(coverage.begin(), coverage.end(), 0.0), 6.0, 0.02);
        // At level 1 the band is half as wide.
        const std::vector<float> half = strokeRow(row.position, 6, 0.5f, 50);
        EXPECT_NEAR(std::accumulate(half.begin(), half.end(), 0.0), 3.0, 0.02);
    }
}

TEST(ColorStroke, ClearsTheGrownDirtyAreaBeyondTheBand) {
    // The defaults reach b = 6 beyond the layer's area (10, 10, 40, 40); the result holds an earlier opaque red.
    const DataChannel alpha =
        shape(ChannelType::UInt8, {400, 400}, [](int x, int y) { return x >= 10 && x < 40 && y >= 10 && y < 40; });
    const struct {
        IRect dirty;
        IPoint cleared, kept;
    } rows[] = {
        {IRect(300, 300, 310, 310), {305, 305}, {317, 305}}, // far from the layer: no band is written at all
        {IRect(300, 300, 310, 310), {294, 315}, {293, 315}},
        {IRect(50, 50, 60, 60), {58, 58}, {66, 58}}, // the band's area ends at 46
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.dirty.left << "," << row.dirty.top);
        PixelPlane result(rgba, ChannelType::UInt8, alpha.size());
        for (Channel channel : {Channel::Red, Channel::Alpha}) {
            const unsigned char full = 255;
            result.channelReadWrite(channel)->fillRect(result.rect(), &full);
        }
        ChannelsDirty dirty;
        dirty.Set(rgba, row.dirty);
        IRect area(10, 10, 40, 40);
        BufferMgr buffers;
        ColorStroke().Apply(dirty, alpha, 1.0f, result, area, std::atomic<int>(0), buffers);
        EXPECT_EQ(area, IRect(4, 4, 46, 46));
        const Rendered out{std::move(result), area};
        EXPECT_EQ(out.read(IRect(row.cleared, ISize{1, 1})), std::vector<float>({0, 0, 0, 0}));
        EXPECT_EQ(out.read(IRect(row.kept, ISize{1, 1})), std::vector<float>({1, 0, 0, 1}));
    }
}

TEST(ColorStroke, CombinerKeepsUncoveredAlphaAndMovesCoveredAlphaToTheOpacity) {
    const ISize size{256, 2};
    PixelPlane layer(rgba, ChannelType::UInt8, size);
    PixelPlane stroke(rgba, ChannelType::UInt8, size);
    std::vector<unsigned char> alphas(256), coverage(512, 0);
    std::iota(alphas.begin(), alphas.end(), 0);
    setData(*layer.channelReadWrite(Channel::Alpha), IRect(0, 0, 256, 1), alphas.data(), 256);
    const unsigned char opaque = 255;
    layer.channelReadWrite(Channel::Alpha)->fillRect(IRect(0, 1, 256, 2), &opaque);
    std::fill(coverage.begin() + 256, coverage.end(), 255); // the second row is fully covered
    setData(*stroke.channelReadWrite(Channel::Alpha), stroke.rect(), coverage.data(), 256);
    ColorStroke::StrokeCombiner combiner;
    combiner.SetOpacityCoeff(0.5f);
    combiner.Apply(layer, IRegion(layer.rect()), stroke, {}, rgba.filter(ChannelFilter::Color),
                   stroke.channelReadOnly(Channel::Alpha), false);
    std::vector<unsigned char> after(512);
    getData(*layer.channelReadOnly(Channel::Alpha), layer.rect(), after.data(), 256);
    for (int a = 0; a < 256; ++a)
        ASSERT_EQ(after[a], a) << "coverage 0 must leave alpha " << a;
    EXPECT_EQ(after[256], 127);
    // A private copy of a shared stroke combiner is still one.
    ColorStroke effect;
    shared_ptr<LayerCombiner> copy(effect.params.combiner->Clone());
    EXPECT_NE(dynamic_cast<const ColorStroke::StrokeCombiner*>(copy.get()), nullptr);
}

TEST(Emboss, TheLightFromAboveLightsTheUpperRim) {
    const DataChannel alpha = disc(ChannelType::UInt8, {200, 200}, 100, 100, 60);
    const struct {
        int angle;
        IPoint lit, dark;
    } rows[] = {{90, {100, 42}, {100, 157}}, {0, {157, 100}, {42, 100}}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.angle);
        Emboss emboss;
        emboss.params.angle = row.angle;
        BufferMgr buffers;
        const Rendered out = render(emboss, alpha, buffers);
        const std::vector<float> lit = out.read(IRect(row.lit, ISize{1, 1}));
        const std::vector<float> dark = out.read(IRect(row.dark, ISize{1, 1}));
        EXPECT_EQ(lit[0], 1.0f); // white
        EXPECT_GT(lit[3], 0.2f);
        EXPECT_EQ(dark[0], 0.0f); // black
        EXPECT_GT(dark[3], 0.2f);
        EXPECT_EQ(out.alphaAt(100, 100), 0.0f); // the flat middle has no relief
    }
}

TEST(Emboss, TheEdgeWeightScalesTheFullScaleShade) {
    // Without smoothing the alpha is the highlight amount itself; at the relief's edge it is the shade at full
    // scale times the fading weight, which truncates one level away from the weighted shade scaled afterwards.
    const struct {
        float radius;
        int size;
        IPoint at;
        long sample;
    } rows[] = {{20.865f, 9, {72, 48}, 10928}, {26.228f, 10, {61, 37}, 34185}, {27.439f, 12, {68, 27}, 42728}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.radius);
        const DataChannel alpha = disc(ChannelType::UInt16, {120, 120}, 60.3f, 59.8f, row.radius);
        Emboss emboss;
        emboss.params.smooth = 0;
        emboss.params.size = row.size;
        BufferMgr buffers;
        const Rendered out = render(emboss, alpha, buffers);
        EXPECT_EQ(std::lround(out.alphaAt(row.at.x, row.at.y) * 65535), row.sample);
    }
}

TEST(Emboss, ClearsTheGrownChangeWhereNoReliefReaches) {
    const DataChannel square =
        shape(ChannelType::UInt8, {200, 200}, [](int x, int y) { return x >= 10 && x < 30 && y >= 10 && y < 30; });
    const DataChannel clear(ISize{200, 200}, ChannelType::UInt8);
    const IRect changed(150, 150, 180, 180);
    const struct {
        const char* name;
        const DataChannel& alpha;
    } layers[] = {{"content far from the change", square}, {"nothing opaque", clear}};
    for (const auto& layer : layers) {
        SCOPED_TRACE(layer.name);
        Rendered out{PixelPlane(rgba, ChannelType::UInt8, layer.alpha.size()), opaqueBounds(layer.alpha)};
        const unsigned char stale[4] = {9, 9, 9, 200};
        fill(out.plane, out.plane.rect(), stale, PixelFormat(rgba, ChannelType::UInt8));
        ChannelsDirty dirty;
        dirty.Set(rgba, changed);
        BufferMgr buffers;
        Emboss emboss;
        emboss.params.size = 20;
        emboss.params.smooth = 5;
        const int b = 20 + 5 + 2 * 5 + 1; // the margin of size, smooth and the gradient's reach
        emboss.Apply(dirty, layer.alpha, 1.0f, out.plane, out.area, std::atomic<int>(0), buffers);
        for (float value : out.read(changed.adjusted(-b, -b, b, b) & layer.alpha.rect()))
            ASSERT_EQ(value, 0.0f);
        EXPECT_NEAR(out.alphaAt(changed.left - b - 1, changed.top - b - 1), 200 / 255.0f, 1e-6f) << "beyond the margin";
    }
}

// The mix writes the colours over the whole area before it looks at the stop flag, and only the copy of the alpha
// amounts waits for it: after a stop every colour is new and the alpha is as it was.
TEST(Emboss, TheMixWritesEveryColourAndLeavesTheAlphaToAStop) {
    const ISize size{150, 70}; // 3 x 2 tiles
    PixelPlane amounts(ChannelSet{Channel::A, Channel::B}, ChannelType::UInt8, size);
    const unsigned char strong = 200, weak = 50;
    amounts.channelReadWrite(Channel::A)->fillRect(IRect(size), &weak);
    amounts.channelReadWrite(Channel::B)->fillRect(IRect(size), &weak);
    amounts.channelReadWrite(Channel::A)->fillRect(IRect(0, 0, 64, 64), &strong);   // a lit whole tile
    amounts.channelReadWrite(Channel::B)->fillRect(IRect(70, 10, 90, 30), &strong); // shaded inside a mixed tile
    amounts.channelReadWrite(Channel::A)->fillRect(IRect(100, 40, 120, 60), &strong);
    const IRegion area = IRegion(IRect(0, 0, 140, 64)) | IRegion(IRect(90, 64, 150, 70));
    const unsigned char stale[4] = {9, 9, 9, 77};
    Emboss emboss;
    emboss.params.shColor = ColorExchange(QColor(0, 0, 255));
    emboss.params.shOpacity = 50;
    for (const int stop : {1, 0}) {
        SCOPED_TRACE(stop);
        Rendered out{PixelPlane(rgba, ChannelType::UInt8, size), {}};
        fill(out.plane, out.plane.rect(), stale, PixelFormat(rgba, ChannelType::UInt8));
        PixelPlane scratch = amounts;
        BufferMgr buffers;
        Detail::mixRelief(out.plane, scratch, area, emboss.params, std::atomic<int>(stop), buffers);
        const std::vector<float> values = out.read(IRect(size));
        for (int y = 0; y < size.height; ++y)
            for (int x = 0; x < size.width; ++x) {
                const float* pixel = &values[(std::size_t(y) * size.width + std::size_t(x)) * 4];
                const bool lit = (x < 64 && y < 64) || (x >= 100 && x < 120 && y >= 40 && y < 60);
                const bool shaded = x >= 70 && x < 90 && y >= 10 && y < 30;
                std::array<float, 4> expected{9 / 255.0f, 9 / 255.0f, 9 / 255.0f, 77 / 255.0f};
                if (area.intersects(IRect(x, y, x + 1, y + 1))) {
                    expected = lit ? std::array{1.0f, 1.0f, 1.0f, 150 / 255.0f}
                                   : std::array{0.0f, 0.0f, 1.0f, (shaded ? 75 : 0) / 255.0f};
                    if (stop)
                        expected[3] = 77 / 255.0f;
                }
                for (int c = 0; c < 4; ++c)
                    ASSERT_NEAR(pixel[c], expected[std::size_t(c)], 1e-6f) << x << "," << y << " channel " << c;
            }
    }
}

TEST(LayerEffectRendering, HostileParametersAreKeptInTheirRanges) {
    const DataChannel alpha = disc(ChannelType::Float, {90, 70}, 45, 35, 20);
    const int hostile[] = {INT_MIN, -7, 0, 100000, INT_MAX};
    for (int v : hostile) {
        SCOPED_TRACE(v);
        const shared_ptr<LayerEffect> effects[] = {
            with<DropShadow>([v](ShadowParams& p) { p.distance = p.size = p.spread = p.angle = v; }),
            with<InnerShadow>([v](ShadowParams& p) { p.distance = p.size = p.spread = v; }),
            with<Satin>([v](SatinParams& p) { p.distance = p.size = p.angle = v; }),
            with<OuterGlow>([v](GlowParams& p) { p.size = p.spread = p.range = v; }),
            with<InnerGlow>([v](GlowParams& p) { p.size = p.spread = v; }),
            with<ColorStroke>([v](StrokeParams& p) { p.size = p.smooth = p.border = p.position = v; }),
            with<Emboss>([v](EmbossParams& p) {
                p.size = p.smooth = p.depth = p.border = p.altitude = p.hlOpacity = p.shOpacity = p.angle = v;
            }),
            with<Bevel>([v](EmbossParams& p) { p.depth = p.border = v; }),
        };
        for (const shared_ptr<LayerEffect>& effect : effects) {
            BufferMgr buffers;
            for (float scale : {1.0f, 0.25f}) {
                const Rendered out = render(*effect, alpha, buffers, scale);
                EXPECT_FALSE(out.area.isEmpty());
                for (float value : out.read(alpha.rect()))
                    ASSERT_TRUE(value >= -1e-6f && value <= 1 + 1e-6f)
                        << effect->metaObject()->className() << " " << value;
            }
            IRect source;
            effect->ExpandSourceBounds(alpha.rect(), IRect(10, 10, 20, 20), 1.0f, source);
            EXPECT_TRUE(alpha.rect().contains(source) || source.isEmpty());
        }
    }
}

TEST(LayerEffectRendering, AStopRequestLeavesTheResultUnwritten) {
    const DataChannel alpha = disc(ChannelType::UInt8, {64, 64}, 32, 32, 20);
    const std::atomic<int> stop(1);
    for (const EffectCase& row : effectCases) {
        if (std::string_view(row.name) == "ColorOverlay")
            continue; // one fill, nothing to stop
        BufferMgr buffers;
        const Rendered out = render(*row.make(), alpha, buffers, 1.0f, stop);
        for (float value : out.read(alpha.rect()))
            ASSERT_EQ(value, 0.0f) << row.name;
    }
}

} // namespace
} // namespace Nirax::Document
