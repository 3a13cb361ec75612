// A model of a surface, a height and a material for each pixel, which is built up from raised shapes and then lit as
// in a studio. It continues from its right edge into its left.
#pragma once

#include <QImage>
#include <QPainterPath>
#include <QVector3D>

#include <functional>
#include <vector>

namespace Textures {

/// In linear light.
using Color = QVector3D;

Color rgb(QRgb code);
Color mix(Color from, Color to, float share);

struct Texel {
    Color color;
    float height = 0; ///< In pixels.
    float gloss = 0;
    float metal = 0;
    float cover = 1;
};

/// A material at a place; u and v run from 0 to 1 over the picture.
using Finish = std::function<Texel(float u, float v)>;

Finish paint(QRgb color, float gloss = 0.15f);
Finish gilt(QRgb color, float wear);
/// The grain runs along u.
Finish wood(QRgb light, QRgb dark, float gloss, int seed);
/// Two colours in clouds, as on leaves and petals.
Finish mottled(QRgb first, QRgb second, float gloss);

inline constexpr QRgb gold = 0xEEB85C;
inline constexpr QRgb silver = 0xD9DCE0;

class Relief {
public:
    /// Empty. A unit of a shape's coordinates takes `zoom` pixels.
    Relief(QSize size, float zoom);

    void fill(const Finish& finish);

    /// Lays a shape on top, its edge rounded over `bevel` units, `depth` times as high as that.
    void raise(const QPainterPath& shape, const Finish& finish, float bevel, float depth = 0.8f);
    /// Recolours what is there already, and sinks it by so many units.
    void stain(const QPainterPath& shape, const Finish& finish, float sink = 0);

    /// With `dropShadow`, the empty parts get the shadow of the rest.
    QImage lit(bool dropShadow) const;

private:
    Texel& at(int x, int y);
    /// The material in the middle of a pixel.
    Texel sample(const Finish& finish, QPoint pixel) const;

    QSize m_size;
    float m_zoom;
    std::vector<Texel> m_texels;
};

} // namespace Textures
