#include "Catalogue.h"
#include "Noise.h"
#include "Relief.h"
#include "Shapes.h"

namespace Textures {
namespace {

constexpr int side = 384;

/// The square in which an ornament is made, with the origin in its middle and 52 units to each edge.
class Sheet {
public:
    void raise(const QPainterPath& shape, const Finish& finish, float bevel, float depth = 0.8f) {
        m_relief.raise(shape.translated(half, half), finish, bevel, depth);
    }
    void stain(const QPainterPath& shape, const Finish& finish, float sink = 0) {
        m_relief.stain(shape.translated(half, half), finish, sink);
    }
    void ball(float x, float y, float radius, const Finish& finish) { raise(disc(x, y, radius), finish, radius, 1); }
    void wire(const QPainterPath& line, float width, const Finish& finish) {
        raise(stroke(line, width), finish, width / 2, 1);
    }

    /// A shape and its mirror image.
    void raisePair(const QPainterPath& shape, const Finish& finish, float bevel, float depth = 0.8f) {
        raise(shape, finish, bevel, depth);
        raise(mirrored(shape), finish, bevel, depth);
    }
    void stainPair(const QPainterPath& shape, const Finish& finish, float sink = 0) {
        stain(shape, finish, sink);
        stain(mirrored(shape), finish, sink);
    }
    /// So many copies around the middle.
    void raiseRing(const QPainterPath& shape, int count, float firstAngle, const Finish& finish, float bevel,
                   float depth) {
        for (int i = 0; i < count; ++i)
            raise(placed(shape, 0, 0, firstAngle + 360.f * i / count), finish, bevel, depth);
    }

    QImage lit() const { return m_relief.lit(true); }

private:
    static constexpr float half = 52;
    Relief m_relief{{side, side}, side / (2 * half)};
};

/// One colour in the middle of the sheet that gives way to another between two distances from it, 0.5 at the edge.
Finish radial(QRgb inner, QRgb outer, float from, float to, float gloss) {
    return [=](float u, float v) {
        const float distance = std::hypot(u - 0.5f, v - 0.5f) + 0.03f * noise(u, v, 14, 14, 2, 3);
        return Texel{mix(rgb(inner), rgb(outer), ramp(from, to, distance)), 0.15f * noise(u, v, 50, 50, 1, 4), gloss};
    };
}

const Finish ink = paint(0x18161A, 0.6f);

void bauble(Sheet& sheet, QRgb color) {
    const Finish metal = gilt(gold, 0.05f);
    sheet.wire(disc(0, -41, 5), 1.6f, metal);
    sheet.raise(box(-8, -38, 16, 12, 2), metal, 6);
    sheet.ball(0, 9, 38, gilt(color, 0));
    for (const float y : {-5.f, 17.f})
        sheet.stain(stroke(placed(path("M -38 0 Q 0 14 38 0"), 0, y), 2), metal, -0.3f);
    for (int i = -2; i <= 2; ++i)
        sheet.stain(star(14.5 * i - 0.15 * i * i * i, 13 - 1.0 * i * i, 5.5, 2.3, 5), metal, -0.3f);
}

void snowflake(Sheet& sheet) {
    QPainterPath twigs = path("M 0 -13 L 9 -19 M 0 -23 L 12 -32 M 0 -34 L 7 -40");
    twigs.addPath(mirrored(twigs));
    twigs.addPath(path("M 0 0 L 0 -45"));
    const Finish ice = radial(0xFFFFFF, 0xBCDCF8, 0.1f, 0.45f, 0.8f);
    sheet.raiseRing(stroke(twigs, 3.8), 6, 0, ice, 1.9f, 1);
    sheet.raise(star(0, 0, 12, 7, 6), ice, 8, 0.6f);
}

void holly(Sheet& sheet) {
    for (const float angle : {0.f, 118.f, 242.f}) {
        sheet.raise(placed(hollyShape(), 0, 2, angle, 0.5), mottled(0x145428, 0x34843C, 0.75f), 12, 0.4f);
        sheet.stain(placed(veins(), 0, 2, angle, 0.5), paint(0x78B060), 0.4f);
    }
    for (const QPointF berry : {QPointF(-7, -3), QPointF(7, -2), QPointF(0, 9)})
        sheet.ball(berry.x(), berry.y(), 7.5f, paint(0xD8141C, 1));
}

void balloon(Sheet& sheet, QRgb color) {
    sheet.wire(path("M 0 30 C -8 37 9 40 -2 47"), 1.1f, paint(0xE8E4DC));
    sheet.raise(symmetric("M 0 24 L 4.5 32 L 0 33"), paint(color, 0.8f), 2);
    sheet.raise(symmetric("M 0 -47 C 40 -47 44 6 0 28"), paint(color, 1), 31, 0.9f);
}

void gift(Sheet& sheet) {
    const Finish ribbon = gilt(gold, 0.05f), paper = paint(0x1E8CA8, 0.4f);
    sheet.raise(box(-33, -8, 66, 52, 2), paper, 3);
    for (int row = 0; row < 6; ++row)
        for (int x = -27 + 9 * (row % 2); x <= 27; x += 18)
            sheet.stain(disc(x, 6 + 7 * row, 2.2), paint(0xF4F4EC));
    sheet.raise(box(-38, -19, 76, 17, 2), paper, 3, 1.2f);
    sheet.raise(box(-6, -19, 12, 63, 1), ribbon, 5, 0.5f);
    sheet.raisePair(stroke(path("M 0 -21 C 14 -54 46 -36 24 -25 Q 14 -21 0 -21"), 6), ribbon, 3);
    sheet.raise(oval(0, -22, 7, 6), ribbon, 6);
}

void lollipop(Sheet& sheet) {
    sheet.wire(path("M 0 10 L 0 45"), 4.5f, paint(0xF0E8D8));
    sheet.raise(
        disc(0, -13, 33),
        [](float u, float v) {
            constexpr QRgb flavours[] = {0xE8244C, 0xFFF4E8, 0xF8A81C, 0xFFF4E8, 0x28A8D8, 0xFFF4E8};
            const float x = u - 0.5f, y = v - 0.375f;
            const float phase = 6 * fraction(std::atan2(y, x) / turn + 3.2f * std::hypot(x, y));
            const int stripe = int(phase) % 6;
            const Color color =
                mix(rgb(flavours[stripe]), rgb(flavours[(stripe + 1) % 6]), ramp(0.88f, 1, fraction(phase)));
            return Texel{color, -1.2f * std::cos(turn * phase), 0.9f};
        },
        14);
}

void pumpkin(Sheet& sheet) {
    const Finish rind = mottled(0xF48418, 0xDC600C, 0.45f), glow = radial(0xFFE060, 0xB84008, 0.05f, 0.42f, 0);
    sheet.raise(path("M -6 -24 Q -4 -40 6 -45 L 11 -40 Q 4 -35 6 -24 Z"), mottled(0x587028, 0x48401C, 0.1f), 4);
    sheet.raisePair(oval(24, 7, 22, 31), rind, 22, 0.6f);
    sheet.raisePair(oval(13, 7, 20, 35), rind, 20, 0.4f);
    sheet.raise(oval(0, 7, 14, 36), rind, 14, 0.4f);
    const Finish cut = paint(0x301004, 0);
    for (const QPainterPath& hole :
         {path("M 8 0 L 18 -15 L 27 1 Z"), path("M -8 0 L -18 -15 L -27 1 Z"), path("M -5 11 L 0 2 L 5 11 Z"),
          symmetric("M 0 20 L 7 20 L 8 25 L 14 24 L 15 18 L 31 12 Q 24 32 5 34 L 4 29 L 0 29")}) {
        sheet.stain(stroke(hole, 2.4), cut, 0.5f);
        sheet.stain(hole, glow, 1);
    }
}

void bat(Sheet& sheet) {
    const Finish skin = mottled(0x3C3048, 0x282030, 0.45f);
    sheet.raisePair(path("M 3 -4 Q 16 -8 22 -26 Q 42 -20 48 6 Q 39 0 34 12 Q 26 4 20 16 Q 12 8 3 20 Z"), skin, 6, 0.4f);
    sheet.raisePair(stroke(path("M 3 -4 Q 16 -8 22 -25 Q 33 -10 34 10 M 22 -25 Q 23 -4 20 14"), 1.5),
                    paint(0x584868, 0.5f), 0.8f);
    sheet.raise(oval(0, 8, 8, 16), skin, 8);
    sheet.raise(symmetric("M 0 -16 L 4 -16 L 9 -26 C 12 -8 9 0 0 0"), skin, 7);
    sheet.stainPair(placed(oval(0, 0, 2.6, 1.6), 4, -9, -25), paint(0xFFD838));
}

void ghost(Sheet& sheet) {
    sheet.raise(symmetric("M 0 -45 C 20 -45 25 -28 26 -12 Q 36 -18 43 -14 Q 42 -2 28 6 Q 29 24 37 40 Q 28 46 21 37 "
                          "Q 14 49 7 40 Q 3 36 0 38"),
                paint(0xF2F4FC, 0.3f), 22, 0.6f);
    sheet.stainPair(oval(9, -21, 4.5, 6.5), ink, 1);
    sheet.stain(oval(0, -3, 5.5, 8), ink, 1);
}

QPainterPath heartShape() {
    return symmetric("M 0 -23 C 8 -47 46 -44 46 -14 C 46 12 16 26 0 44");
}

void jewelledHeart(Sheet& sheet) {
    const QPainterPath rim = placed(heartShape(), 0, 0, 0, 0.9);
    sheet.raise(rim, gilt(gold, 0.2f), 4);
    sheet.raise(placed(heartShape(), 0, 0, 0, 0.76), paint(0xF0709C, 1), 22, 0.6f);
    constexpr int pearls = 34;
    for (int i = 0; i < pearls; ++i) {
        const QPointF place = rim.pointAtPercent(rim.percentAtLength(rim.length() * i / pearls));
        sheet.ball(place.x(), place.y(), 3.8f, paint(0xFAF2EA, 0.9f));
    }
}

void rose(Sheet& sheet) {
    for (const float angle : {48.f, 135.f, 228.f, 312.f}) {
        sheet.raise(placed(leafShape(), 0, 0, angle, 0.6), mottled(0x28642C, 0x488838, 0.4f), 8, 0.3f);
        sheet.stain(placed(veins(), 0, 0, angle, 0.6), paint(0x78A858), 0.3f);
    }
    constexpr int petals = 26;
    const QPainterPath petal = symmetric("M 0 10 C 50 6 84 -40 56 -78 C 40 -100 12 -96 0 -100");
    for (int i = 0; i < petals; ++i) {
        const float size = 0.4f * std::pow(0.935f, i);
        sheet.raise(placed(petal, 0, 0, 137.5 * i, size), radial(0x500410, 0xE0243C, 0.3f * size, 0.95f * size, 0.2f),
                    14 * size, 0.7f);
    }
}

void mapleLeaf(Sheet& sheet) {
    sheet.wire(path("M 0 18 Q 0 36 5 46"), 2.2f, paint(0x7C3818));
    sheet.raise(
        symmetric(
            "M 0 -47 Q 3 -37 8 -32 L 15 -35 Q 10 -20 10 -11 Q 20 -17 24 -26 L 28 -19 L 43 -23 Q 38 -13 39 -5 L 45 -2 "
            "Q 32 5 24 13 L 32 24 Q 14 26 0 20"),
        radial(0xF0B028, 0xC42C10, 0.03f, 0.36f, 0.3f), 7, 0.3f);
    sheet.stainPair(
        stroke(
            path(
                "M 0 19 L 0 -40 M 0 19 Q 16 0 38 -19 M 0 19 L 27 21 M 0 -18 L 11 -31 M 18 -1 L 38 -2 M 18 -1 L 23 -19"),
            0.9),
        paint(0xF4CC68), 0.4f);
}

void daisy(Sheet& sheet, QRgb root, QRgb tip, QRgb eye, float eyeRadius) {
    for (const float firstAngle : {0.f, 15.f})
        sheet.raiseRing(placed(petalShape(), 0, 0, 0, 0.47 - firstAngle / 600), 12, firstAngle,
                        radial(root, tip, 0.08f, 0.3f, 0.1f), 5, 0.4f);
    sheet.raise(
        disc(0, 0, eyeRadius),
        [=](float u, float v) {
            const float floret = 1 - cellAt(u, v, 48, 48, 1).nearest;
            return Texel{rgb(eye) * (0.5f + 0.7f * floret), 2.5f * floret, 0.2f};
        },
        eyeRadius, 0.6f);
}

void scallop(Sheet& sheet) {
    const Finish shell = [](float u, float v) {
        const float age = std::hypot(u - 0.5f, v - 0.86f);
        const float band = noise(age, u, 12, 2, 3, 2);
        return Texel{mix(rgb(0xFCEAD8), rgb(0xE08460), 0.6f * age + 0.6f * band), 0.25f * std::sin(260 * age), 0.45f};
    };
    sheet.raise(symmetric("M 0 20 L 21 24 L 19 41 L 0 42"), shell, 4, 0.5f);
    const QPainterPath rib = symmetric("M 0 0 L 7 -90 Q 6 -100 0 -100");
    for (int i = 6; i >= 0; --i)
        sheet.raisePair(placed(rib, 0, 40, 7.2 * i, 0.82 - 0.005 * i * i), shell, 5, 0.7f);
}

void rosette(Sheet& sheet, QRgb color) {
    const Finish metal = gilt(color, 0.45f);
    sheet.raise(disc(0, 0, 36), gilt(0x6A4820, 0.6f), 4);
    for (const auto& [firstAngle, size] : {std::pair{22.5f, 0.48}, {0.f, 0.43}})
        for (int leaf = 0; leaf < 8; ++leaf) {
            sheet.raise(placed(leafShape(), 0, 0, firstAngle + 45 * leaf, size), metal, 8, 0.55f);
            sheet.stain(placed(veins(), 0, 0, firstAngle + 45 * leaf, size), metal, 0.7f);
        }
    sheet.raise(disc(0, 0, 16), metal, 3);
    sheet.raiseRing(disc(0, -12.5, 3.1), 12, 0, metal, 3.1f, 1);
    sheet.ball(0, 0, 8.5f, metal);
}

void lily(Sheet& sheet) {
    const Finish metal = gilt(gold, 0.35f);
    sheet.raisePair(path("M 4 12 C 6 -30 46 -30 44 -4 C 43 8 30 13 25 5 C 36 2 30 -12 21 -6 Q 14 0 13 12 Z"), metal, 6,
                    1);
    sheet.raisePair(path("M 4 14 C 4 40 28 40 26 25 C 20 31 13 27 12 14 Z"), metal, 4, 1);
    sheet.raise(symmetric("M 0 14 C 2 24 12 34 0 47"), metal, 8, 1);
    sheet.raise(symmetric("M 0 14 L 4 12 C 4 -8 28 -22 0 -48"), metal, 14, 0.8f);
    sheet.raise(box(-17, 9, 34, 8, 4), metal, 4, 1.2f);
}

void pearl(Sheet& sheet) {
    const Finish metal = gilt(gold, 0.15f);
    sheet.raise(disc(0, 0, 41), metal, 5);
    sheet.raiseRing(disc(0, -41, 5.2), 24, 0, metal, 5.2f, 1);
    sheet.ball(0, 0, 33, [](float u, float v) {
        return Texel{mix(rgb(0xFFF0EC), rgb(0xE0E8F8), u + v - 0.5f), 0, 0.85f, 0.25f};
    });
}

void button(Sheet& sheet) {
    const Finish timber = wood(0xD0A068, 0x8C5A2C, 0.5f, 3);
    sheet.raise(disc(0, 0, 45), timber, 6);
    sheet.wire(disc(0, 0, 39), 10, timber);
    for (int hole = 0; hole < 4; ++hole)
        sheet.stain(placed(disc(0, 14, 5), 0, 0, 45 + 90 * hole), paint(0x20140C, 0), 2);
    sheet.raisePair(stroke(path("M -9 -9 L 9 9"), 4), paint(0xB82428), 2, 2);
}

void ladybird(Sheet& sheet) {
    sheet.raisePair(
        stroke(path("M 22 -10 L 36 -17 L 40 -26 M 28 8 L 41 7 L 46 13 M 24 26 L 35 33 L 36 42 M 5 -34 Q 8 -44 16 -45"),
               2.2),
        ink, 1.1f);
    sheet.raise(oval(0, -23, 18, 15), paint(0x18161A, 0.9f), 15);
    sheet.stainPair(oval(10, -29, 3.6, 3), paint(0xF8F4EC));
    sheet.raise(oval(0, 11, 32, 33), paint(0xE01C14, 1), 32, 0.8f);
    sheet.stain(stroke(path("M 0 -21 L 0 43"), 0.9), ink, 0.5f);
    for (const QPainterPath& spot : {disc(0, -14, 6), disc(19, -2, 5), disc(10, 14, 6), disc(19, 27, 4.5)})
        sheet.stainPair(spot, paint(0x18161A, 1));
}

void butterfly(Sheet& sheet, QRgb root, QRgb tip) {
    const Finish border = paint(0x201A1C, 0.1f), scales = radial(root, tip, 0.08f, 0.36f, 0.2f);
    const auto wing = [&](const char* outline, const char* ribs) {
        const QPainterPath shape = path(outline);
        sheet.raisePair(shape, border, 5, 0.25f);
        sheet.stainPair(placed(shape, 1, 0, 0, 0.8), scales);
        sheet.stainPair(stroke(path(ribs), 0.9), border, 0.2f);
        const QPainterPath margin = placed(shape, 0.5, 0, 0, 0.905);
        for (float share = 0.3f; share < 0.72f; share += 0.045f) {
            const QPointF dot = margin.pointAtPercent(share);
            sheet.stainPair(disc(dot.x(), dot.y(), 1.1), paint(0xFCF8F0));
        }
    };
    wing("M 1 0 C 24 -4 42 8 35 26 C 28 46 6 40 1 0 Z", "M 1 0 L 30 13 M 1 0 Q 16 12 26 25 M 1 0 Q 10 16 16 29");
    wing("M 1 -2 C 10 -26 34 -42 46 -36 C 52 -26 42 -12 38 0 Q 20 6 1 -2 Z",
         "M 1 -2 Q 18 -20 36 -29 M 1 -2 Q 20 -14 38 -19 M 1 -2 Q 18 -7 34 -8");
    sheet.raisePair(stroke(path("M 1 -16 Q 4 -30 11 -35"), 1), ink, 0.5f);
    sheet.raise(oval(0, 5, 3.2, 19), border, 3.2f, 1.4f);
    sheet.ball(0, -15, 3.6f, ink);
}

void paw(Sheet& sheet) {
    const Finish pad = mottled(0x6A4430, 0x4A2C20, 0.45f);
    sheet.raise(symmetric("M 0 -4 C 14 -4 17 10 26 19 C 38 34 22 46 10 41 Q 4 38 0 38"), pad, 15, 0.6f);
    sheet.raisePair(placed(oval(0, 0, 10.5, 15.5), 13, -27, 10), pad, 10.5f);
    sheet.raisePair(placed(oval(0, 0, 9.5, 14), 34, -5, 28), pad, 9.5f);
}

Picture ornament(const char* name, void (*model)(Sheet&)) {
    return {name, [=] {
                Sheet sheet;
                model(sheet);
                return sheet.lit();
            }};
}

} // namespace

std::vector<Picture> ornaments() {
    return {
        ornament("1-Christmas & NY/Snowflake.png", snowflake),
        ornament("1-Christmas & NY/Red Bauble.png", [](Sheet& s) { bauble(s, 0xDC1824); }),
        ornament("1-Christmas & NY/Blue Bauble.png", [](Sheet& s) { bauble(s, 0x2860D8); }),
        ornament("1-Christmas & NY/Holly.png", holly),
        ornament("1-Christmas & NY/Star.png",
                 [](Sheet& s) { s.raise(star(0, 3, 49, 21, 5), gilt(gold, 0.15f), 24, 0.55f); }),
        ornament("2-Happy Birthday/Pink Balloon.png", [](Sheet& s) { balloon(s, 0xF03C88); }),
        ornament("2-Happy Birthday/Yellow Balloon.png", [](Sheet& s) { balloon(s, 0xF8C018); }),
        ornament("2-Happy Birthday/Gift.png", gift),
        ornament("2-Happy Birthday/Lollipop.png", lollipop),
        ornament("3-Halloween/Pumpkin.png", pumpkin),
        ornament("3-Halloween/Bat.png", bat),
        ornament("3-Halloween/Ghost.png", ghost),
        ornament("4-St.Valentine/Heart.png", [](Sheet& s) { s.raise(heartShape(), paint(0xDC1430, 1), 27, 0.7f); }),
        ornament("4-St.Valentine/Pearl Heart.png", jewelledHeart),
        ornament("4-St.Valentine/Rose.png", rose),
        ornament("5-Nature/Maple Leaf.png", mapleLeaf),
        ornament("5-Nature/Daisy.png", [](Sheet& s) { daisy(s, 0xE4E8C8, 0xFFFFFF, 0xF8C418, 12); }),
        ornament("5-Nature/Sunflower.png", [](Sheet& s) { daisy(s, 0xE07808, 0xFCD020, 0x583014, 19); }),
        ornament("5-Nature/Shell.png", scallop),
        ornament("6-Miscellaneous/Rosette.png", [](Sheet& s) { rosette(s, gold); }),
        ornament("6-Miscellaneous/Lily.png", lily),
        ornament("6-Miscellaneous/Pearl.png", pearl),
        ornament("6-Miscellaneous/Button.png", button),
        ornament("7-Animals/Orange Butterfly.png", [](Sheet& s) { butterfly(s, 0xFCC030, 0xEC6010); }),
        ornament("7-Animals/Blue Butterfly.png", [](Sheet& s) { butterfly(s, 0x70E0F8, 0x1858D8); }),
        ornament("7-Animals/Ladybird.png", ladybird),
        ornament("7-Animals/Paw.png", paw),
    };
}

} // namespace Textures
