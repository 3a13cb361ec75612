#include "Relief.h"

#include "Noise.h"

#include <QPainter>

namespace Textures {
namespace {

/// Numbers on a raster that wraps sideways and repeats its first and last row.
class Field {
public:
    explicit Field(QSize size) : m_size(size), m_values(std::size_t(size.width()) * size.height()) {}

    float& operator()(int x, int y) { return m_values[std::size_t(y) * m_size.width() + x]; }
    float around(int x, int y) const {
        const int width = m_size.width();
        return m_values[std::size_t(std::clamp(y, 0, m_size.height() - 1)) * width + wrapped(x, width)];
    }

    void forEach(const auto& visit) {
        for (int y = 0; y < m_size.height(); ++y)
            for (int x = 0; x < m_size.width(); ++x)
                visit(x, y, (*this)(x, y));
    }

    /// Two box passes each way.
    Field blurred(int radius) const {
        return boxed(radius, 1, 0).boxed(radius, 0, 1).boxed(radius, 1, 0).boxed(radius, 0, 1);
    }

private:
    Field boxed(int radius, int dx, int dy) const {
        Field means(m_size);
        means.forEach([&](int x, int y, float& mean) {
            const auto tap = [&](int i) { return around(x + i * dx, y + i * dy) / float(2 * radius + 1); };
            if (x >= dx && y >= dy)
                mean = means(x - dx, y - dy) + tap(radius) - tap(-radius - 1);
            else
                for (int i = -radius; i <= radius; ++i)
                    mean += tap(i);
        });
        return means;
    }

    QSize m_size;
    std::vector<float> m_values;
};

/// How much of each pixel of a box a shape covers.
struct Coverage {
    Coverage(const QPainterPath& shape, float zoom, int margin)
        : box(QTransform::fromScale(zoom, zoom).mapRect(shape.boundingRect()).toAlignedRect()
              + QMargins(margin, margin, margin, margin)),
          field(box.size()) {
        QImage mask(box.size(), QImage::Format_Alpha8);
        mask.fill(0);
        QPainter painter(&mask);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(-box.topLeft());
        painter.scale(zoom, zoom);
        painter.fillPath(shape, Qt::black);
        painter.end();
        field.forEach([&](int x, int y, float& cover) { cover = mask.constScanLine(y)[x] / 255.f; });
    }

    QRect box;
    Field field;
};

/// The distance of each pixel from the shape's edge, up to `reach`: first within its column, then over the columns.
Field depthInside(Coverage& shape, float reach) {
    Field upright(shape.box.size());
    shape.field.forEach(
        [&](int x, int y, float cover) { upright(x, y) = cover < 1 ? cover : upright.around(x, y - 1) + 1; });
    for (int y = shape.box.height() - 2; y >= 0; --y)
        for (int x = 0; x < shape.box.width(); ++x)
            upright(x, y) = std::min(upright(x, y), upright(x, y + 1) + 1);

    Field depth(shape.box.size());
    depth.forEach([&](int x, int y, float& distance) {
        float square = reach * reach;
        for (int dx = 0; float(dx * dx) < square; ++dx) {
            const float dy = std::min(upright.around(x - dx, y), upright.around(x + dx, y));
            square = std::min(square, float(dx * dx) + dy * dy);
        }
        distance = std::sqrt(square);
    });
    return depth;
}

const QVector3D toLamp = QVector3D(-0.17f, -0.66f, 0.73f).normalized();

/// What a mirror sees in a direction: a large lamp above, a dim room, and a reflector below.
float studio(QVector3D ray) {
    const float lamp = QVector3D::dotProduct(ray, toLamp);
    const float reflector = QVector3D::dotProduct(ray, QVector3D(0.3f, 0.9f, 0.3f));
    return 0.08f + 0.95f * ramp(0.15f, 1, lamp) + 1.5f * ramp(0.82f, 1, lamp) + 0.3f * ramp(0.6f, 1, reflector);
}

Color shaded(const Texel& texel, QVector3D normal, float openness, float sunshine) {
    const QVector3D ray = 2 * normal.z() * normal - QVector3D(0, 0, 1);
    const float direct = std::max(0.f, QVector3D::dotProduct(normal, toLamp)) * sunshine;
    const Color matt = texel.color * (0.3f * openness + 0.92f * direct * (0.5f + 0.5f * openness));
    const Color mirrored = texel.color * studio(ray) * openness * (0.45f + 0.55f * sunshine);

    const float towardsLamp = std::max(0.f, QVector3D::dotProduct(ray, toLamp));
    const float glint = 0.75f * texel.gloss * std::pow(towardsLamp, 10 + 50 * texel.gloss) + 0.02f * studio(ray);
    const Color glintColor = mix(Color(1, 1, 1), texel.color, 0.6f * texel.metal);
    return mix(matt, mirrored, texel.metal) + glintColor * glint * texel.gloss * sunshine * openness;
}

/// 1 where nothing higher stands between a pixel and the lamp.
float sunshineAt(const Field& heights, int x, int y) {
    const float own = heights.around(x, y);
    float overhang = 0;
    for (int step = 1; step <= 10; ++step)
        overhang = std::max(overhang, (heights.around(x - step, y - 2 * step) - own) / (2.2f * step));
    return 1 - 0.8f * ramp(0.55f, 1.5f, overhang);
}

int encoded(float light) {
    return roundTo(255 * std::sqrt(clampUnit(light)));
}

Texel blended(const Texel& below, const Texel& above, float share) {
    const float cover = std::lerp(below.cover, above.cover, share);
    const float weight = cover > 0 ? share * above.cover / cover : 0;
    return {mix(below.color, above.color, weight), std::lerp(below.height, above.height, share),
            std::lerp(below.gloss, above.gloss, weight), std::lerp(below.metal, above.metal, weight), cover};
}

} // namespace

Color rgb(QRgb code) {
    const Color color = Color(qRed(code), qGreen(code), qBlue(code)) / 255;
    return color * color;
}

Color mix(Color from, Color to, float share) {
    return from + (to - from) * clampUnit(share);
}

Finish paint(QRgb color, float gloss) {
    return [=](float, float) { return Texel{rgb(color), 0, gloss}; };
}

Finish gilt(QRgb color, float wear) {
    return [=](float u, float v) {
        const float tarnish = wear * ramp(0, 1.3f, noise(u, v, 24, 12, 4, 11));
        const float leaf = noise(u, v, 96, 48, 2, 12);
        return Texel{mix(rgb(color), rgb(0x4A2C14), tarnish) * (1 + 0.14f * wear * leaf), 0.3f * wear * leaf, 0.7f,
                     0.85f - 0.5f * tarnish};
    };
}

Finish wood(QRgb light, QRgb dark, float gloss, int seed) {
    return [=](float u, float v) {
        const float year = 13 * v + 1.5f * noise(u, v, 2, 3, 2, seed) + 0.1f * noise(u, v, 12, 40, 2, seed + 1);
        const float lateWood = ramp(0.3f, 0.9f, fraction(year)) * ramp(1, 0.88f, fraction(year));
        const float fibre = noise(u, v, 4, 48, 3, seed + 2);
        const float pore = ramp(0.3f, 0.8f, noise(u, v, 40, 150, 1, seed + 3));
        const Color color = mix(rgb(light), rgb(dark), 0.25f + 0.45f * lateWood + 0.33f * fibre);
        return Texel{color * (1 - 0.4f * pore), (1 - gloss) * (0.3f * fibre - 0.5f * pore), gloss};
    };
}

Finish mottled(QRgb first, QRgb second, float gloss) {
    return [=](float u, float v) {
        return Texel{mix(rgb(first), rgb(second), 0.5f + 0.55f * noise(u, v, 5, 4, 4, 21)),
                     0.25f * noise(u, v, 60, 50, 1, 22), gloss};
    };
}

Relief::Relief(QSize size, float zoom)
    : m_size(size), m_zoom(zoom), m_texels(std::size_t(size.width()) * size.height(), Texel{.color = {}, .cover = 0}) {}

Texel& Relief::at(int x, int y) {
    const int width = m_size.width();
    return m_texels[std::size_t(y) * width + wrapped(x, width)];
}

Texel Relief::sample(const Finish& finish, QPoint pixel) const {
    return finish((pixel.x() + 0.5f) / m_size.width(), (pixel.y() + 0.5f) / m_size.height());
}

void Relief::fill(const Finish& finish) {
    for (int y = 0; y < m_size.height(); ++y)
        for (int x = 0; x < m_size.width(); ++x)
            at(x, y) = sample(finish, {x, y});
}

void Relief::raise(const QPainterPath& shape, const Finish& finish, float bevel, float depth) {
    const float reach = bevel * m_zoom;
    const int softening = std::max(1, int(reach / 7));
    Coverage coverage(shape, m_zoom, 2 * softening + 2);
    const Field inside = depthInside(coverage, reach).blurred(softening);
    const auto forCovered = [&](const auto& visit) {
        coverage.field.forEach([&](int x, int y, float cover) {
            const QPoint place = coverage.box.topLeft() + QPoint(x, y);
            if (cover > 0 && place.y() >= 0 && place.y() < m_size.height())
                visit(at(place.x(), place.y()), place, cover, inside.around(x, y) / reach);
        });
    };

    // The shape rests on the mean of what lies under it.
    float sum = 0, area = 0;
    forCovered([&](const Texel& below, QPoint, float cover, float) {
        sum += below.height * cover;
        area += cover;
    });
    forCovered([&](Texel& below, QPoint place, float cover, float inward) {
        Texel above = sample(finish, place);
        above.height += sum / area + depth * reach * arch(std::min(inward, 1.f) / 2);
        below = blended(below, above, cover);
    });
}

void Relief::stain(const QPainterPath& shape, const Finish& finish, float sink) {
    Coverage coverage(shape, m_zoom, 4);
    const Field groove = coverage.field.blurred(1);
    coverage.field.forEach([&](int x, int y, float cover) {
        const QPoint place = coverage.box.topLeft() + QPoint(x, y);
        if (place.y() < 0 || place.y() >= m_size.height())
            return;
        Texel& below = at(place.x(), place.y());
        below.height -= sink * m_zoom * groove.around(x, y) * below.cover;
        if (cover == 0)
            return;
        Texel above = sample(finish, place);
        above.height = below.height;
        above.cover = below.cover;
        below = blended(below, above, cover);
    });
}

QImage Relief::lit(bool dropShadow) const {
    const auto texelAt = [&](int x, int y) { return m_texels[std::size_t(y) * m_size.width() + x]; };
    Field heights(m_size), covers(m_size);
    heights.forEach([&](int x, int y, float& height) { height = texelAt(x, y).height; });
    covers.forEach([&](int x, int y, float& cover) { cover = dropShadow ? texelAt(x, y).cover : 0; });
    const Field surroundings = heights.blurred(5), shadow = covers.blurred(5);

    QImage picture(m_size, QImage::Format_ARGB32);
    heights.forEach([&](int x, int y, float height) {
        const Texel texel = texelAt(x, y);
        const QVector3D normal(heights.around(x - 1, y) - heights.around(x + 1, y),
                               heights.around(x, y - 1) - heights.around(x, y + 1), 2);
        const float openness = 1 - 0.75f * ramp(0, 4.5f, surroundings.around(x, y) - height);
        const float alpha = texel.cover + (1 - texel.cover) * 0.5f * shadow.around(x - 2, y - 4);
        const float own = alpha > 0 ? texel.cover / alpha : 1;
        const Color light = shaded(texel, normal.normalized(), openness, sunshineAt(heights, x, y)) * own * own;
        picture.setPixel(x, y, qRgba(encoded(light.x()), encoded(light.y()), encoded(light.z()), roundTo(255 * alpha)));
    });
    return picture;
}

} // namespace Textures
