#include "Catalogue.h"
#include "Noise.h"
#include "Relief.h"
#include "Shapes.h"

#include <span>

namespace Textures {
namespace {

// All lengths are in pixels of the strip.
constexpr int length = 768;
constexpr int breadth = 256;

/// The wools of a carpet, or the shades of leaves.
using Tints = std::array<QRgb, 4>;
constexpr Tints madder{0x9C1E22, 0x1E2848, 0xE6D6B0, 0xC88C38};
constexpr Tints indigo{0x22386C, 0xA8402C, 0xE2D8C0, 0x5C9498};
constexpr Tints summer{0x2C6424, 0x4C8C2C, 0x78A838, 0x387430};
constexpr Tints autumn{0xA82C14, 0xDC7418, 0xE8B42C, 0x8C5420};
constexpr Tints evergreen{0x14502C, 0x246C34, 0x38803C, 0x1A5C30};

/// One member of a profile, which ends at `until`: it leads in an S from one height to another, and swells between.
struct Member {
    float until;
    float from;
    float to;
    float swell;
    Finish finish;
};

Relief profile(const std::vector<Member>& members) {
    Relief strip({length, breadth}, 1);
    strip.fill([&](float u, float v) {
        const float y = v * breadth;
        const auto member = std::ranges::find_if(members, [&](const Member& each) { return y < each.until; });
        const float start = member == members.begin() ? 0 : std::prev(member)->until;
        const float t = (y - start) / (member->until - start);
        Texel texel = member->finish(u, v);
        texel.height += std::lerp(member->from, member->to, ramp(0, 1, t)) + member->swell * arch(t);
        return texel;
    });
    return strip;
}

/// A profile of one member.
Relief slab(const Finish& finish, float swell = 0) {
    return profile({{breadth, 0, 0, swell, finish}});
}

/// Calls `add` with the middle of each of so many equal stretches.
void along(int count, const std::function<void(float x, int number)>& add) {
    for (int number = 0; number < count; ++number)
        add((number + 0.5f) * length / count, number);
}

void addBeads(Relief& strip, float y, int count, const Finish& finish) {
    const float radius = 0.5f * length / count;
    along(count, [&](float x, int) { strip.raise(disc(x, y, radius), finish, radius, 1); });
}

void addLeaf(Relief& strip, const QPainterPath& shape, QPointF stalk, float angle, float size, const Finish& blade,
             const Finish& vein) {
    strip.raise(placed(shape, stalk.x(), stalk.y(), angle, size / 100), blade, size / 5, 0.45f);
    strip.stain(placed(veins(), stalk.x(), stalk.y(), angle, size / 100), vein, 1.5f);
}

/// A cord of `strands` turns that fills the band from `top` to `bottom`.
Finish twisted(float top, float bottom, int strands, const Finish& even, const Finish& odd) {
    return [=](float u, float v) {
        const float across = std::clamp(2 * (v * breadth - top) / (bottom - top) - 1, -1.f, 1.f);
        const float phase = strands * (u + 0.36f * (bottom - top) / length * std::asin(across));
        Texel texel = fraction(phase / 2) < 0.5f ? even(u, v) : odd(u, v);
        texel.height += 0.22f * length / strands * arch(fraction(phase));
        return texel;
    };
}

// The frame's "Average Brightness" flattens every row whose neighbours differ by 7 levels or less on average, which
// would wipe out grain and pattern. A chequer too fine to be seen keeps such rows above that.
QImage finished(const Relief& strip) {
    constexpr int chequer = 4;
    QImage picture = strip.lit(false);
    for (int y = 0; y < breadth; ++y) {
        const std::span row(reinterpret_cast<QRgb*>(picture.scanLine(y)), length);
        const auto [darkest, lightest] = std::ranges::minmax(row, {}, [](QRgb pixel) { return qGray(pixel); });
        if (qGray(lightest) - qGray(darkest) <= chequer)
            continue;
        int shift = y % 2 ? chequer : -chequer;
        const auto shifted = [&](int level) { return std::clamp(level, chequer, 255 - chequer) + shift; };
        for (QRgb& pixel : row) {
            pixel = qRgba(shifted(qRed(pixel)), shifted(qGreen(pixel)), shifted(qBlue(pixel)), qAlpha(pixel));
            shift = -shift;
        }
    }
    return picture;
}

QImage laurel(const Finish& metal) {
    Relief strip = profile({{26, 26, 26, 12, metal},
                            {52, 30, 14, -7, metal},
                            {60, 18, 18, 3, metal},
                            {164, 6, 6, 20, metal},
                            {172, 18, 18, 3, metal},
                            {198, 6, 6, 0, metal},
                            {240, 22, 2, 0, metal},
                            {256, 2, -4, 6, metal}});
    along(12, [&](float x, int) {
        for (const float side : {-1.f, 1.f}) {
            addLeaf(strip, leafShape(), {length - x, 112 + 12 * side}, 90 + 25 * side, 84, metal, metal);
            strip.raise(disc(length - x + 4, 112 + 41 * side, 6), metal, 6, 1);
        }
        addLeaf(strip, leafShape(), {length - x - 24, 112}, 90, 66, metal, metal);
    });
    addBeads(strip, 185, 32, metal);
    return finished(strip);
}

QImage eggAndDart(const Finish& metal) {
    Relief strip = profile({{14, 30, 40, 0, metal},
                            {26, 42, 42, 0, metal},
                            {108, 24, 14, 0, metal},
                            {120, 34, 34, 5, metal},
                            {200, 34, 6, -14, metal},
                            {210, 10, 10, 0, metal},
                            {232, 0, 0, 0, metal},
                            {256, 6, -6, 7, metal}});
    along(12, [&](float x, int) {
        strip.raise(placed(symmetric("M 0 28 L 4 28 L 3 74 L 11 70 L 0 106"), x + 32, 0), metal, 6, 1.3f);
        strip.raise(stroke(placed(path("M -25 31 C -27 122 27 122 25 31"), x, 0), 9), metal, 4.5f, 2);
        strip.raise(placed(symmetric("M 0 29 C 25 29 19 90 0 91"), x, 0), metal, 17, 1);
    });
    addBeads(strip, 221, 36, metal);
    return finished(strip);
}

QImage scrollwork(const Finish& ground, const Finish& metal) {
    Relief strip = profile({{10, 20, 28, 0, metal},
                            {46, 22, 22, 13, twisted(10, 46, 36, metal, metal)},
                            {54, 26, 26, 0, metal},
                            {196, 8, 6, 0, ground},
                            {204, 20, 20, 3, metal},
                            {242, 22, 4, -6, metal},
                            {256, 4, 0, 5, metal}});
    const QPainterPath tendril = path("M -96 10 C -64 60 -20 56 14 52 C 62 44 62 -36 14 -46 C -26 -52 -44 -10 -26 12");
    along(6, [&](float x, int number) {
        const float side = number % 2 ? -1 : 1;
        const QTransform flip = QTransform::fromScale(1, side);
        strip.raise(stroke(placed(flip.map(tendril), x, 125), 9), metal, 4.5f, 1.4f);
        for (const float angle : {-4.f, -42.f, -80.f})
            addLeaf(strip, leafShape(), {x - 58, 125 - 8 * side}, side > 0 ? angle + 36 : 144 - angle, 50, metal,
                    metal);
        for (int petal = 0; petal < 10; ++petal)
            strip.raise(placed(petalShape(), x + 6, 125 + 3 * side, 36 * petal, 0.33), metal, 5, 1);
        strip.raise(disc(x + 6, 125 + 3 * side, 9), metal, 9, 1);
    });
    return finished(strip);
}

QImage scoop(const Finish& body, const Finish& lip) {
    return finished(profile({{52, 44, 48, 20, body},
                             {62, 50, 50, 0, body},
                             {176, 46, 8, -18, body},
                             {186, 14, 14, 0, body},
                             {216, 12, 10, 12, body},
                             {226, 6, 6, 0, lip},
                             {256, 6, -8, 7, lip}}));
}

QImage ogee(const Finish& body, const Finish& lip) {
    return finished(profile({{20, 36, 52, 4, body},
                             {48, 54, 54, 0, body},
                             {58, 46, 46, 0, body},
                             {180, 52, 6, 4, body},
                             {204, 8, 8, 10, body},
                             {228, 4, 4, 0, body},
                             {256, 6, -10, 6, lip}}));
}

QImage cushion(const Finish& body, const Finish& lip) {
    return finished(profile({{216, 6, 6, 52, body}, {226, 2, 2, 0, lip}, {256, 4, -4, 12, lip}}));
}

QImage plank(const Finish& body) {
    return finished(profile({{14, 10, 20, 2, body}, {216, 20, 20, 3, body}, {256, 20, -6, 0, body}}));
}

QImage reeded(const Finish& body) {
    return finished(profile({{40, 14, 14, 12, body},
                             {84, 6, 6, 19, body},
                             {128, 6, 6, 19, body},
                             {172, 6, 6, 19, body},
                             {216, 6, 6, 19, body},
                             {256, 14, 0, 10, body}}));
}

Finish cloth(int threads, int skip, const std::function<QRgb(const Thread&)>& dye) {
    return [=](float u, float v) {
        const Thread thread = threadAt(u, v, threads, threads / 3, skip, 0.35f);
        const float tone = 0.55f + 0.5f * thread.height + 0.25f * chance(thread.number, thread.isWarp, 7);
        return Texel{rgb(dye(thread)) * tone * (1 + 0.1f * noise(u, v, 9, 5, 3, 8)), 1.6f * thread.height};
    };
}

QImage padded(const Finish& cover, QRgb yarn) {
    Relief strip = profile({{24, 4, 4, 11, cover}, {232, 0, 0, 30, cover}, {256, 4, 2, 11, cover}});
    along(32, [&](float x, int) {
        for (const float y : {48.f, 208.f})
            strip.raise(placed(oval(0, 0, 10, 2.6), x, y, -8), paint(yarn), 2.6f, 1.4f);
    });
    return finished(strip);
}

auto warpAndWeft(QRgb warp, QRgb weft) {
    return [=](const Thread& thread) { return thread.isWarp ? warp : weft; };
}

QRgb tartan(const Thread& thread) {
    const int place = std::abs(thread.number % 64 - 32);
    return place < 1    ? 0xF0D070
           : place < 13 ? 0xB81E26
           : place < 15 ? 0x141820
           : place < 26 ? 0x1C5638
           : place < 31 ? 0x1A2A5A
                        : 0xE8E4D8;
}

/// Knotted: a row of stepped medallions between two guard stripes.
QImage carpet(const Tints& wool) {
    const auto dyeOf = [](int column, int row) {
        const int fromMiddle = std::abs(2 * row - 63) / 2;
        if (fromMiddle >= 21) {
            constexpr int guard[] = {2, 1, -1, -1, -1, -1, -1, 1, 2, 0, 0};
            const int dye = guard[fromMiddle - 21];
            return dye >= 0 ? dye : std::abs(column % 8 - 4) + std::abs(fromMiddle - 25) <= 2 ? 0 : 3;
        }
        const int sideways = std::abs(2 * (column % 48) - 47) / 2;
        constexpr int medallion[] = {3, 0, 2, 2, 1, 3, 1, 1, 2, 3};
        if (const int ring = (sideways / 2 + fromMiddle / 2); ring < 10)
            return ring == 6 && (sideways / 2) % 2 ? 0 : medallion[ring];
        const int toCorner = 23 - sideways + std::abs(fromMiddle - 13);
        return toCorner < 2 ? 1 : toCorner < 5 ? 2 : toCorner == 6 ? 3 : 0;
    };
    const Finish pile = [&](float u, float v) {
        const float x = u * 192 + 0.3f * noise(u, v, 200, 70, 1, 1), y = v * 64;
        const Color color = rgb(wool[dyeOf((int(x + 192)) % 192, int(y))]);
        const float tone = 0.8f + 0.3f * chance(int(x), int(y), 2) + 0.16f * noise(u, v, 3, 14, 3, 3);
        return Texel{color * tone, arch(fraction(x)) * arch(fraction(y))};
    };
    return finished(profile({{8, 0, 0, 4, pile}, {248, 2, 2, 4, pile}, {256, 0, 0, 4, pile}}));
}

/// Stones where `inward`, the distance from a joint in pixels, is positive; mortar elsewhere.
Texel masonry(float u, float v, float inward, Color stone, QRgb mortar, float rounding) {
    const float rough = noise(u, v, 36, 12, 4, 4), grit = noise(u, v, 330, 110, 1, 5);
    const float edge = inward + 1.3f * rough;
    return {mix(rgb(mortar), stone * (1 + 0.22f * rough), ramp(-1, 1, edge)) * (1 + 0.16f * grit),
            0.5f * rounding * arch(clampUnit(edge / rounding) / 2) + 1.1f * rough + 0.4f * grit};
}

QImage bricks(QRgb light, QRgb dark, QRgb mortar) {
    const Finish face = [=](float u, float v) {
        const Brick brick = brickAt(u, v, 5, 4, 2.4f);
        const float burn = brick.tag + 0.3f * noise(u, v, 12, 6, 2, 6);
        return masonry(u, v, 64 * brick.toJoint - 5, mix(rgb(light), rgb(dark), burn), mortar, 7);
    };
    return finished(slab(face));
}

QImage fieldstone() {
    const Finish face = [](float u, float v) {
        const Cell cell = cellAt(u, v, 8, 3, 9);
        const Color stone = mix(rgb(0xC4AE8A), rgb(0x6E7278), cell.tag);
        return masonry(u, v, 48 * cell.toBorder() - 4, stone, 0x6A645A, 20);
    };
    return finished(slab(face, 10));
}

QImage bamboo() {
    const auto cane = [](int seed) -> Finish {
        return [=, skin = wood(0xE2C272, 0xB98E42, 0.55f, seed)](float u, float v) {
            const float toNode = std::abs(fraction(3 * u + 0.37f * seed) - 0.5f) * length / 3;
            Texel texel = skin(u, v);
            texel.color = mix(texel.color, rgb(0x5A3A18), 0.5f * ramp(26, 0, toNode) + 0.5f * ramp(3, 0, toNode));
            texel.height += 6 * ramp(15, 2, toNode) - 3 * ramp(3, 0, toNode);
            return texel;
        };
    };
    return finished(profile({{96, 0, 0, 44, cane(1)}, {184, 0, 0, 40, cane(2)}, {256, 0, 0, 32, cane(3)}}));
}

/// Calls `add` at scattered places, each with two numbers of chance.
void scatter(int count, float margin, const std::function<void(QPointF, float, float)>& add) {
    for (int i = 0; i < count; ++i) {
        const QPointF place(length * fraction(i * 0.7548777f),
                            std::lerp(margin, breadth - margin, fraction(i * 0.5698403f)));
        add(place, chance(i, 0, 1), chance(i, 1, 1));
    }
}

QImage foliage(const QPainterPath& shape, const Tints& tints, float gloss, int berries) {
    Relief strip = slab(paint(0x16180C));
    scatter(130, 0, [&](QPointF place, float angle, float kind) {
        const int tint = int(kind * 4);
        addLeaf(strip, shape, place, 360 * angle, 84 + 36 * kind, mottled(tints[tint], tints[(tint + 1) % 4], gloss),
                paint(QColor(tints[tint]).lighter(135).rgb()));
    });
    scatter(berries, 40, [&](QPointF place, float angle, float) {
        for (int berry = 0; berry < 3; ++berry)
            strip.raise(placed(disc(0, 13, 12), place.x(), place.y(), 120 * (berry + angle)), paint(0xD0121C, 1), 12,
                        1);
    });
    return finished(strip);
}

QImage pebbles() {
    Relief strip = slab(mottled(0x3A342C, 0x5A5044, 0));
    scatter(150, 6, [&](QPointF place, float angle, float kind) {
        constexpr QRgb stones[] = {0xD8D2C6, 0x8E9298, 0xB89C7C, 0x62666C, 0xA87C62, 0xC2BAA8};
        const QColor stone = stones[int(kind * 6)];
        const float size = 18 + 12 * fraction(kind * 17);
        strip.raise(placed(oval(0, 0, 1.35 * size, size), place.x(), place.y(), 180 * angle),
                    mottled(stone.rgb(), stone.darker(125).rgb(), 0.3f), size, 0.6f);
    });
    return finished(strip);
}

QImage candyCane() {
    const Finish metal = gilt(gold, 0.1f);
    const Finish cane = twisted(30, 226, 12, paint(0xD41A24, 0.9f), paint(0xFBF6EE, 0.9f));
    return finished(profile({{30, 6, 6, 13, metal}, {226, 0, 0, 66, cane}, {256, 6, 6, 13, metal}}));
}

QImage starry() {
    const Finish metal = gilt(gold, 0.2f);
    Relief strip = profile({{30, 8, 8, 12, twisted(0, 30, 40, metal, metal)},
                            {226, 0, 0, 18, mottled(0x14245C, 0x22388A, 0.3f)},
                            {256, 8, 4, 12, metal}});
    along(5, [&](float x, int number) {
        const float side = number % 2 ? -1 : 1;
        strip.raise(placed(star(0, 0, 54, 23, 5), x, 128 + 18 * side, 25 * number), metal, 60, 0.45f);
        strip.raise(placed(star(0, 0, 22, 9, 5), x + 70, 128 - 52 * side, 40 * number), gilt(silver, 0.1f), 24, 0.5f);
    });
    return finished(strip);
}

/// Paper whose outer edge is punched; `ink` gives the print at a place in pixels, or 0 for none.
QImage stamp(QRgb paper, const std::function<QRgb(float x, float y)>& ink) {
    constexpr int samples = 3;
    const Finish face = [&](float u, float v) {
        const float x = u * length, y = v * breadth;
        Color color;
        for (int i = 0; i < samples * samples; ++i) {
            const int column = i % samples, row = i / samples;
            const QRgb print = ink(x + float(column) / samples, y + float(row) / samples);
            color += rgb(print ? print : paper) / (samples * samples);
        }
        const float fibre = noise(u, v, 150, 50, 2, 1);
        const float toHole = std::hypot(std::fmod(x, 96.f) - 48, y - 6) - 30;
        const float cover = ramp(-1, 1, toHole + 0.7f * fibre);
        return Texel{color * (1.02f + 0.04f * fibre), 0.2f * fibre + 2 * cover, 0, 0, cover};
    };
    return finished(slab(face));
}

QImage engravedStamp(QRgb paper, QRgb color) {
    return stamp(paper, [=](float x, float y) {
        bool inked = (y > 104 && y < 116) || (y > 122 && y < 125) || (y > 233 && y < 236) || y > 242;
        for (int line = 0; line < 8; ++line)
            inked = inked || std::abs(y - 179 - 46 * std::sin(turn * (x / 192 + line / 8.f))) < 2.4f;
        return inked ? color : 0;
    });
}

QImage airMail() {
    return stamp(0xF6F2E8, [](float x, float y) -> QRgb {
        constexpr QRgb stripes[] = {0xC8282E, 0, 0x24468E, 0};
        return y > 92 && y < 208 ? stripes[int((x + y) / 96) % 4] : 0;
    });
}

} // namespace

std::vector<Picture> mouldings() {
    const Finish oldGold = gilt(gold, 0.55f), brightGold = gilt(gold, 0.15f), oldSilver = gilt(silver, 0.4f);
    const Finish oak = wood(0xC8985A, 0x7C5026, 0.4f, 1), pine = wood(0xEBCB94, 0xB67C40, 0.25f, 9);
    const Finish black = paint(0x1C1C20, 0.95f), white = paint(0xF2F0EA, 0.6f), chrome = gilt(silver, 0.03f);
    return {
        {"1-Antique/Gilt Laurel.png", [=] { return laurel(oldGold); }},
        {"1-Antique/Egg and Dart.png", [=] { return eggAndDart(oldGold); }},
        {"1-Antique/Black and Gold.png", [=] { return scrollwork(paint(0x221C18, 0.5f), oldGold); }},
        {"1-Antique/Silver Scrolls.png", [=] { return scrollwork(gilt(0x8A8C90, 0.7f), oldSilver); }},
        {"1-Antique/Bronze Laurel.png", [] { return laurel(gilt(0xB47844, 0.6f)); }},
        {"1-Antique/Gilt Scoop.png", [=] { return scoop(oldGold, brightGold); }},
        {"2-Wooden/Oak.png", [=] { return ogee(oak, oak); }},
        {"2-Wooden/Walnut.png", [=] { return scoop(wood(0x845632, 0x3A2010, 0.6f, 5), brightGold); }},
        {"2-Wooden/Mahogany.png", [=] { return cushion(wood(0x9A4426, 0x48160C, 0.75f, 13), brightGold); }},
        {"2-Wooden/Pine.png", [=] { return reeded(pine); }},
        {"2-Wooden/Driftwood.png", [] { return plank(wood(0xC4BCB0, 0x5E564E, 0, 17)); }},
        {"2-Wooden/Ebony.png", [=] { return ogee(wood(0x40342C, 0x14100E, 0.7f, 21), oldSilver); }},
        {"3-Plastic/Black.png", [=] { return scoop(black, chrome); }},
        {"3-Plastic/White.png", [=] { return ogee(white, white); }},
        {"3-Plastic/Red.png", [=] { return cushion(paint(0xC4141E, 0.95f), chrome); }},
        {"3-Plastic/Blue.png", [] { return reeded(paint(0x1C5CB0, 0.9f)); }},
        {"4-Fabric/Linen.png", [] { return padded(cloth(144, 1, warpAndWeft(0xDCD0B6, 0xC8B898)), 0x7A5C3C); }},
        {"4-Fabric/Denim.png", [] { return padded(cloth(192, 2, warpAndWeft(0x28467C, 0x6080AC)), 0xE09A3C); }},
        {"4-Fabric/Tartan.png", [] { return padded(cloth(192, 2, tartan), 0xD8C890); }},
        {"5-Carpet/Madder.png", [] { return carpet(madder); }},
        {"5-Carpet/Indigo.png", [] { return carpet(indigo); }},
        {"6-Brick/Red Brick.png", [] { return bricks(0xC0643C, 0x7A3020, 0xC2B8A8); }},
        {"6-Brick/White Brick.png", [] { return bricks(0xF0ECE4, 0xD2CCC0, 0xB0AAA0); }},
        {"6-Brick/Fieldstone.png", fieldstone},
        {"7-Nature/Bamboo.png", bamboo},
        {"7-Nature/Green Leaves.png", [] { return foliage(leafShape(), summer, 0.4f, 0); }},
        {"7-Nature/Autumn Leaves.png", [] { return foliage(leafShape(), autumn, 0.2f, 0); }},
        {"7-Nature/Pebbles.png", pebbles},
        {"8-Holidays/Holly.png", [] { return foliage(hollyShape(), evergreen, 0.7f, 9); }},
        {"8-Holidays/Candy Cane.png", candyCane},
        {"8-Holidays/Stars.png", starry},
        {"9-Post Stamps/Carmine.png", [] { return engravedStamp(0xF2E8D0, 0xA82838); }},
        {"9-Post Stamps/Green.png", [] { return engravedStamp(0xF0ECDC, 0x2A6450); }},
        {"9-Post Stamps/Air Mail.png", airMail},
    };
}

} // namespace Textures
