#include "postfx/canvas/Shading.h"

#include "base/Rounding.h"
#include "datastorage/transfer/ChannelTransfer.h"
#include "datastorage/transfer/Transfer.h"
#include "postfx/TileWalk.h"
#include "postfx/YCbCr.h"
#include "postfx/canvas/Relief.h"

#include <cmath>
#include <span>

namespace Nirax {
namespace {

using namespace DataStorage;

struct Vector {
    float x;
    float y;
    float z;
};

/// A part of the unshaded image, addressed in the image's coordinates.
struct Window {
    void read(const PixelPlane& source, const IRect& wanted) {
        area = wanted & source.rect();
        pixels.resize(area.area());
        getData(source, area, pixels.data(), area.width() * sizeof(QRgb), qrgbaFormat());
    }

    QRgb operator()(int x, int y) const { return pixels[(y - area.top) * area.width() + x - area.left]; }

    IRect area;
    std::vector<QRgb> pixels;
};

/// The mean along the line from a pixel, in which samples count by their alpha and less with each step. The line stays
/// within a picture's side, whose triangle of weights times 255² the 64-bit sums hold for sides up to 2^24.
QRgb smeared(const Window& window, IPoint from, IPoint to) {
    const IPoint line = to - from;
    const int steps = std::max(std::abs(line.x), std::abs(line.y));
    const QRgb own = window(from.x, from.y);
    if (steps == 0)
        return own;

    std::int64_t red = 0, green = 0, blue = 0, total = 0;
    for (int i = 0; i <= steps; ++i) {
        const auto along = [&](int start, int length) {
            return roundTo(float(start) + float(std::int64_t(i) * length) / float(steps));
        };
        const QRgb sample = window(along(from.x, line.x), along(from.y, line.y));
        const std::int64_t weight = std::int64_t(steps + 1 - i) * qAlpha(sample);
        red += weight * qRed(sample);
        green += weight * qGreen(sample);
        blue += weight * qBlue(sample);
        total += weight;
    }
    const int alpha = int(total / ((std::int64_t(steps) + 1) * (steps + 2) / 2));
    if (alpha == 0)
        return own & RGB_MASK;
    const auto mean = [&](std::int64_t sum) { return int((sum + total / 2) / total); };
    return qRgba(mean(red), mean(green), mean(blue), alpha);
}

class Shader {
public:
    explicit Shader(const PostSurfOption& option)
        : m_light{float(option.lightX), float(option.lightY), 0}, m_neutral(1 - float(option.brightness) / 150),
          m_depth(float(option.embossment) / 100), m_reach(float(option.distortion) * 0.8f) {
        m_light.z = std::sqrt(std::max(0.f, 1 - m_light.x * m_light.x - m_light.y * m_light.y));
    }

    /// How far from a pixel its samples may lie.
    int margin() const {
        return m_reach > 0 ? int(std::min(m_reach + 1, float(std::numeric_limits<int>::max()) / 2)) : 0;
    }

    QRgb shaded(const Window& window, int x, int y, const Vector& normal) const {
        if (m_reach <= 0)
            return lit(window(x, y), normal);
        const IRect& area = window.area;
        // Clamped as a float, since a long reach lies beyond any integer.
        const auto within = [&](int at, float direction, int first, int end) {
            return int(std::clamp(float(at) + m_reach * direction, float(first), float(end - 1)));
        };
        const IPoint end{within(x, normal.x, area.left, area.right), within(y, normal.y, area.top, area.bottom)};
        return lit(smeared(window, {x, y}, end), normal);
    }

private:
    QRgb lit(QRgb pixel, const Vector& normal) const {
        const float level = std::max(0.f, normal.z * m_light.z - normal.x * m_light.x - normal.y * m_light.y);
        if (qAlpha(pixel) == 0 || level == m_neutral)
            return pixel;
        YCbCr color = ycbcrOf(pixel);
        color.y += (level - m_neutral) * m_depth * 255;
        return pixelOf(color, qAlpha(pixel));
    }

    Vector m_light;
    float m_neutral; ///< The light that leaves a colour as it is.
    float m_depth;
    float m_reach;
};

void shadeTile(const Shader& shader, const PixelPlane& normals, const Window& window, const TilePiece& piece,
               PixelPlane& target) {
    const auto open = [&](Channel id) { return DataChannel::TileReadOnly(*normals.channelReadOnly(id), piece); };
    const auto xs = open(normalChannels[0]), ys = open(normalChannels[1]), zs = open(normalChannels[2]);
    std::array<QRgb, tileSamples> pixels;
    for (int y = piece.rect.top; y < piece.rect.bottom; ++y)
        for (int x = piece.rect.left; x < piece.rect.right; ++x) {
            const int i = sampleIndex(x, y);
            pixels[i] =
                shader.shaded(window, x, y, {xs.samples<float>()[i], ys.samples<float>()[i], zs.samples<float>()[i]});
        }
    setData(target, piece.rect, &pixels[piece.firstSample()], tileSide * sizeof(QRgb), qrgbaFormat());
}

void shadeRow(const Shader& shader, const PixelPlane& normals, const Window& window, int y, std::span<QRgb> pixels) {
    const int width = int(pixels.size());
    const IRect row(0, y, width, y + 1);
    std::array<std::vector<float>, 3> components;
    for (std::size_t i = 0; i < components.size(); ++i) {
        components[i].resize(pixels.size());
        getData(*normals.channelReadOnly(normalChannels[i]), row, components[i].data(), width * sizeof(float));
    }
    for (int x = 0; x < width; ++x)
        pixels[x] = shader.shaded(window, x, y, {components[0][x], components[1][x], components[2][x]});
}

} // namespace

bool shadeCanvasRows(const PostSurfOption& option, const PixelPlane& normals, PixelPlane& plane,
                     ProgressData* progress) {
    const Shader shader(option);
    Window window;
    window.read(plane, plane.rect());
    const ISize size = plane.size();
    std::vector<QRgb> shaded(std::size_t(size.area()));

    const ProgressDataIsolation range(progress);
    setEstimate(progress, size.height);
    parallelForWorkers(size.height, [&](int y, int) {
        if (stopRequested(progress))
            return;
        shadeRow(shader, normals, window, y, std::span(shaded).subspan(std::size_t(y) * size.width, size.width));
        countStep(progress);
    });
    if (stopRequested(progress))
        return false;
    setData(plane, plane.rect(), shaded.data(), size.width * sizeof(QRgb), qrgbaFormat());
    return true;
}

bool shadeCanvas(const PostSurfOption& option, const PixelPlane& normals, const PixelPlane& source, PixelPlane& target,
                 IRect rect, ProgressData* progress) {
    // The target takes its channels for its own here, so that the threads need not.
    for (Channel channel : qrgbaFormat().channels())
        target.channelReadWrite(channel);

    const Shader shader(option);
    std::vector<Window> windows(idealThreadCount());
    return forEachTilePieceOnWorkers(rect & source.rect(), progress, [&](const TilePiece& piece, int worker) {
        windows[worker].read(source, piece.rect.adjusted(shader.margin(), shader.margin()));
        shadeTile(shader, normals, windows[worker], piece, target);
    });
}

} // namespace Nirax
