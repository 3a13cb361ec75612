#include "document/ArtisticLayer.h"

#include "datastorage/color/ColorTransfer.h"
#include "datastorage/resample/AffineResample.h"
#include "datastorage/tiles/DataChannel.h"
#include "datastorage/transfer/Transfer.h"
#include "document/DocumentData.h"
#include "document/LayerVisitor.h"
#include "document/Placement.h"

#include <QColor>

#include <cmath>
#include <random>

namespace Nirax::Document {

using DataStorage::Channel;
using DataStorage::ChannelSet;
using DataStorage::ChannelType;
using DataStorage::DataChannel;
using DataStorage::PixelFormat;
using DataStorage::PixelPlane;

namespace {

constexpr int grid = 64;

/// Light from the upper left, 40 degrees above the canvas; z points to the viewer.
struct Vector {
    double x, y, z;
};
constexpr Vector light{-0.38302, -0.66341, 0.64279};

int rnd(double v) {
    return int(v < 0 ? v - 0.5 : v + 0.5);
}

Vector normalised(Vector v) {
    const double length2 = v.x * v.x + v.y * v.y + v.z * v.z;
    if (length2 < 0.00001)
        return {0, 0, 1};
    const double length = std::sqrt(length2);
    return {v.x / length, v.y / length, v.z / length};
}

/// Shades and highlights the luminance only; the chroma stays (full-range YCbCr).
std::array<int, 3> lit(const Vector& n, double r, double g, double b) {
    const double d = std::max(0.0, n.x * light.x + n.y * light.y + n.z * light.z);
    const double sp = std::max(0.0, 2 * d * n.z - light.z);
    double y = 0.299 * r + 0.587 * g + 0.114 * b + (d - 0.6) * 0.5;
    if (sp > 0)
        y += std::pow(sp, 32) * std::min(1 - y, 0.8 * y);
    const double cr = 0.5 * r - 0.41869 * g - 0.08131 * b;
    const double cb = -0.16874 * r - 0.33126 * g + 0.5 * b;
    const auto channel = [](double v) { return rnd(255 * std::clamp(v, 0.0, 1.0)); };
    return {channel(y + 1.402 * cr), channel(y - 0.34414 * cb - 0.71414 * cr), channel(y + 1.772 * cb)};
}

const PixelFormat& rgba8() {
    static const PixelFormat format({Channel::Red, Channel::Green, Channel::Blue, Channel::Alpha}, ChannelType::UInt8);
    return format;
}

const PixelFormat& alpha8() {
    static const PixelFormat format({Channel::Alpha}, ChannelType::UInt8);
    return format;
}

/// A rectangle of 8-bit RGBA pixels, or of one float per pixel, read from a store.
template <class T, int N>
struct Block {
    IRect area;
    std::vector<T> samples;

    T* at(int x, int y) { return &samples[(std::size_t(y - area.top) * area.width() + (x - area.left)) * N]; }
    const T* at(int x, int y) const {
        return &samples[(std::size_t(y - area.top) * area.width() + (x - area.left)) * N];
    }
};

Block<std::uint8_t, 4> readPixels(const PixelPlane& plane, const IRect& area) {
    Block<std::uint8_t, 4> block{area, std::vector<std::uint8_t>(std::size_t(area.area()) * 4)};
    DataStorage::getData(plane, area, block.samples.data(), area.width() * 4, rgba8());
    return block;
}

Block<float, 1> readHeights(const DataChannel& channel, const IRect& area) {
    Block<float, 1> block{area, std::vector<float>(std::size_t(area.area()))};
    DataStorage::getData(DataChannel(channel, ChannelType::Float), area, block.samples.data(), area.width() * 4);
    return block;
}

bool sized(const DataChannel* channel, const ISize& size) {
    return channel && channel->size() == size;
}

/// The relief and compositing step over `rect`; `around` is `rect` grown by one and clipped to the raster.
struct Relief {
    const std::vector<std::uint8_t>* texture = nullptr; // W x H heights
    int textureWidth = 0, textureHeight = 0;
    double scale = 1, relief = 0;
    const Block<std::uint8_t, 4>* paint = nullptr;
    const Block<float, 1>* height = nullptr;

    int column(int x) const {
        int c = rnd(x / scale) % textureWidth;
        return c < 0 ? c + textureWidth : c;
    }
    int row(int y) const {
        int r = rnd(y / scale) % textureHeight;
        return r < 0 ? r + textureHeight : r;
    }
    double t(int column, int row) const { return (*texture)[std::size_t(row) * textureWidth + column]; }

    double thickness(int x, int y, double own) const {
        return height && height->area.contains(IPoint{x, y}) ? *height->at(x, y) : own;
    }

    void run(Block<std::uint8_t, 4>& background, const IRect& rect) const {
        for (int y = rect.top; y < rect.bottom; ++y) {
            for (int x = rect.left; x < rect.right; ++x) {
                std::uint8_t* pixel = background.at(x, y);
                const int a = paint ? paint->at(x, y)[3] : 0;
                const int h = pixel[3];
                if (a == 0 && !texture)
                    continue;
                Vector nt{0, 0, 1};
                if (texture && relief > 0 && (a || h)) {
                    const double dx = t(column(x - 1), row(y)) - t(column(x + 1), row(y));
                    const double dy = t(column(x), row(y - 1)) - t(column(x), row(y + 1));
                    nt = normalised({dx, dy, 255 / relief});
                }
                std::array<int, 3> p{0, 0, 0};
                if (a > 0) {
                    const double own = height ? *height->at(x, y) : 0;
                    const double ex = thickness(x - 1, y, own) - thickness(x + 1, y, own);
                    const double ey = thickness(x, y - 1, own) - thickness(x, y + 1, own);
                    Vector np = normalised({ex, ey, 1});
                    if (texture && relief > 0)
                        np = normalised({nt.x + np.x, nt.y + np.y, nt.z - 1 + np.z});
                    const std::uint8_t* c = paint->at(x, y);
                    p = lit(np, c[0] / 255.0, c[1] / 255.0, c[2] / 255.0);
                }
                if (a < 255 && h > 0) {
                    std::array<int, 3> b{pixel[0], pixel[1], pixel[2]};
                    if (texture)
                        b = lit(nt, b[0] / 255.0, b[1] / 255.0, b[2] / 255.0);
                    const int total = a + h - a * h / 255;
                    const int v = (255 - a) * h;
                    for (int i = 0; i < 3; ++i)
                        pixel[i] = std::uint8_t(std::min(255, (a * p[i] + b[i] * v / 255) / total));
                    pixel[3] = std::uint8_t(total);
                } else {
                    for (int i = 0; i < 3; ++i)
                        pixel[i] = std::uint8_t(a ? p[i] : 0);
                    pixel[3] = std::uint8_t(a);
                }
            }
        }
    }
};

} // namespace

// The holder.

ArtisticLayer::sDataHolder::sDataHolder() : color1(QColor(Qt::white)), color2(QColor(Qt::lightGray)) {}

void ArtisticLayer::sDataHolder::swap(sDataHolder& other) {
    raster.swap(other.raster);
    std::swap(flags, other.flags);
    std::swap(textureScale, other.textureScale);
    std::swap(textureRelief, other.textureRelief);
    texture.swap(other.texture);
    std::swap(backgroundOpacity, other.backgroundOpacity);
    color1.swap(other.color1);
    color2.swap(other.color2);
    std::swap(transition, other.transition);
    paint.swap(other.paint);
    paintHeight.swap(other.paintHeight);
    paintExtra.swap(other.paintExtra);
}

void ArtisticLayer::sDataHolder::UpdateRasterPlane(const IRect& wanted, PixelPlane* work) {
    const IRect r = wanted & raster.rect();
    if (r.isEmpty())
        return;
    // Paint of another size than the raster, or without its four channels, is not this layer's paint.
    const bool havePaint = paint && paint->size() == raster.size() && paint->hasChannel(Channel::Alpha)
                           && paint->hasChannel(Channel::Red) && paint->hasChannel(Channel::Green)
                           && paint->hasChannel(Channel::Blue);
    bool clear = true;
    if (havePaint) {
        std::uint64_t value = 0;
        const DataChannel* alpha = paint->channelReadOnly(Channel::Alpha);
        clear = alpha->isMonotone(r.aligned(grid) & alpha->rect(), &value) && value == 0;
    }
    const bool textureUsable =
        texture && texture->width() > 0 && texture->height() > 0 && std::isfinite(textureScale) && textureScale > 0;
    const bool textureOn = flags & TextureOn;
    const bool backgroundOn = flags & BackgroundOn;
    if (clear
        && (flags == 0 || (backgroundOn && std::abs(backgroundOpacity) <= 0.000001f)
            || (textureOn && !textureUsable))) {
        // A pixel of zeros in the raster's own format, of whatever depth and number of channels.
        const std::array<float, DataStorage::channelIdCount> zero{};
        DataStorage::fill(raster, r, zero.data(), raster.pixelFormat());
        return;
    }

    const IRect r64 = r.aligned(grid) & raster.rect();
    std::optional<PixelPlane> own;
    PixelPlane& p = work && work->size() == raster.size()
                        ? *work
                        : own.emplace(DataStorage::standardChannels(DataStorage::ColorSpace::RGB, true),
                                      ChannelType::UInt8, raster.size());
    fillBackground(p, r64);

    Relief relief;
    std::vector<std::uint8_t> heights;
    if (textureOn && textureUsable) {
        relief.textureWidth = texture->width();
        relief.textureHeight = texture->height();
        heights.resize(std::size_t(relief.textureWidth) * relief.textureHeight);
        DataStorage::getData(DataChannel(*texture, ChannelType::UInt8), texture->rect(), heights.data(),
                             relief.textureWidth);
        relief.texture = &heights;
        relief.scale = textureScale;
        relief.relief = textureRelief;
    }
    const IRect around = r.adjusted(1, 1) & raster.rect();
    std::optional<Block<std::uint8_t, 4>> paintPixels;
    std::optional<Block<float, 1>> thickness;
    if (havePaint && !clear) {
        relief.paint = &paintPixels.emplace(readPixels(*paint, around));
        if (sized(paintHeight.get(), raster.size()))
            relief.height = &thickness.emplace(readHeights(*paintHeight, around));
    }
    if (relief.texture || relief.paint) {
        Block<std::uint8_t, 4> background = readPixels(p, around);
        relief.run(background, r);
        DataStorage::setData(p, around, background.samples.data(), around.width() * 4, rgba8());
    }
    DataStorage::copy(raster, p, r, r.topLeft());
}

void ArtisticLayer::sDataHolder::fillBackground(PixelPlane& p, const IRect& r64) const {
    if (!(flags & BackgroundOn) || !(backgroundOpacity > 0)) {
        const std::uint8_t zero = 0;
        DataStorage::fill(p, r64, &zero, alpha8());
        return;
    }
    const PixelFormat colours({Channel::Red, Channel::Green, Channel::Blue}, ChannelType::UInt8);
    std::array<std::uint8_t, 8> c1{}, c2{};
    color1.ConvertTo(colours, p.profile(), c1.data());
    color2.ConvertTo(colours, p.profile(), c2.data());
    if (transition == 1 || transition == -1) {
        DataStorage::fill(p, r64, (transition == 1 ? c1 : c2).data(), colours);
    } else {
        const int w = p.width(), h = p.height();
        const double start = std::max<double>(transition, 0), end = transition < 0 ? transition + 1.0 : 1.0;
        int x0 = rnd((w - 2) * start), x1 = rnd((w - 1) * end), y0 = rnd((h - 2) * start), y1 = rnd((h - 1) * end);
        if (x0 >= x1)
            x0 = x1 - 1;
        if (y0 >= y1)
            y0 = y1 - 1;
        // A fixed seed keeps the dither, and so the picture, the same on every render.
        std::minstd_rand random(1);
        std::vector<std::uint8_t> row;
        for (int ty = r64.top; ty < r64.bottom; ty += grid) {
            for (int tx = r64.left; tx < r64.right; tx += grid) {
                const IRect tile = IRect(tx, ty, tx + grid, ty + grid) & r64;
                row.resize(std::size_t(tile.width()) * 3);
                for (int y = tile.top; y < tile.bottom; ++y) {
                    for (int x = tile.left; x < tile.right; ++x) {
                        const double u =
                            std::clamp((double(y - y0) / (y1 - y0) + double(x - x0) / (x1 - x0)) * 0.5, 0.0, 1.0);
                        const double n = (int(random() % 11) - 5) / 5.0 * 0.4;
                        for (int i = 0; i < 3; ++i)
                            row[std::size_t(x - tile.left) * 3 + i] =
                                std::uint8_t(std::clamp(rnd(c2[i] * u + c1[i] * (1 - u) + n), 0, 255));
                    }
                    DataStorage::setData(p, {tile.left, y, tile.right, y + 1}, row.data(), tile.width() * 3, colours);
                }
            }
        }
    }
    const std::uint8_t alpha = std::uint8_t(std::clamp(rnd(backgroundOpacity * 255.0), 0, 255));
    DataStorage::fill(p, r64, &alpha, alpha8());
}

void ArtisticLayer::sDataHolder::ClearPaint() {
    if (paint) {
        const std::array<float, DataStorage::channelIdCount> zero{};
        PixelPlane* plane = paint.exclusiveData();
        for (Channel channel : plane->channelSet())
            plane->channelWriteOnly(channel)->fillRect(plane->rect(), zero.data());
    }
    for (ChannelPtr* channel : {&paintHeight, &paintExtra}) {
        if (*channel) {
            const std::uint64_t zero = 0;
            DataChannel* data = channel->exclusiveData();
            data->fillRect(data->rect(), &zero);
        }
    }
}

void ArtisticLayer::sDataHolder::UpdateInternal(const ISize& size, const IRect& rect, const IPoint& offset) {
    if (size.width < 1 || size.height < 1) {
        paint.reset();
        paintHeight.reset();
        paintExtra.reset();
        return;
    }
    if (paint && !paint->rect().isEmpty()) {
        PlanePtr moved(new PixelPlane(paint->pixelFormat(), size, paint->profile()));
        DataStorage::copy(*moved.exclusiveData(), *paint, paint->channelSet(), rect, offset);
        paint = moved;
    }
    for (ChannelPtr* channel : {&paintHeight, &paintExtra}) {
        if (*channel && !(*channel)->rect().isEmpty()) {
            ChannelPtr moved(new DataChannel(size, (*channel)->type()));
            moved.exclusiveData()->copy(**channel, rect, offset);
            *channel = moved;
        }
    }
}

void ArtisticLayer::sDataHolder::UpdateInternal(const sDataHolder* source, const ISize& size, const IRect& rect,
                                                const DAffineTransform& transform, int method, ProgressData* progress) {
    if (size.width < 1 || size.height < 1 || !source) {
        paint.reset();
        paintHeight.reset();
        paintExtra.reset();
        return;
    }
    const auto interpolation = method == 1   ? DataStorage::Interpolation::Bilinear
                               : method == 2 ? DataStorage::Interpolation::Bicubic
                                             : DataStorage::Interpolation::Nearest;
    // Each part that the source holds takes an equal share of the caller's range.
    const auto holds = [](const auto& part) { return part && !part->rect().isEmpty(); };
    const int count = int(holds(source->paint)) + int(holds(source->paintHeight)) + int(holds(source->paintExtra));
    const DataStorage::ProgressDataIsolation range(progress);
    if (holds(source->paint)) {
        DataStorage::nextStep(progress, 1.0 / count);
        PlanePtr moved(new PixelPlane(source->paint->pixelFormat(), size, source->paint->profile()));
        DataStorage::affineTransform(interpolation, *source->paint, *moved.exclusiveData(), rect, transform, progress);
        if (DataStorage::stopRequested(progress))
            return;
        paint = moved;
    }
    const std::pair<const ChannelPtr*, ChannelPtr*> parts[] = {{&source->paintHeight, &paintHeight},
                                                               {&source->paintExtra, &paintExtra}};
    for (auto [from, to] : parts) {
        if (!holds(*from))
            continue;
        DataStorage::nextStep(progress, 1.0 / count);
        ChannelPtr moved(new DataChannel(size, (*from)->type()));
        // Only the second channel is a fraction; thickness may exceed 1.
        DataStorage::affineTransform(interpolation, **from, *moved.exclusiveData(), rect, transform, progress, nullptr,
                                     to == &paintExtra);
        if (DataStorage::stopRequested(progress))
            return;
        *to = moved;
    }
}

// The layer.

ArtisticLayer::ArtisticLayer() {
    setObjectName(QStringLiteral("ArtisticLayer"));
}

ArtisticLayer* ArtisticLayer::Clone() const {
    return new ArtisticLayer(*this);
}

QWidget* ArtisticLayer::MakePropertyUI(const void*) const {
    return Panels::Make(*this);
}

void ArtisticLayer::swap(ArtisticLayer& other) {
    Layer::swap(other);
    m_holder.swap(other.m_holder);
}

const PixelPlane& ArtisticLayer::RasterPlane() const {
    return m_holder ? m_holder->raster : Layer::RasterPlane();
}

void ArtisticLayer::DoOpacityBounds(const IRect* changed) const {
    DoPlaneOpacityBounds(m_holder ? &m_holder->raster : nullptr, changed);
}

PixelPlane* ArtisticLayer::writablePlane() {
    return m_holder ? &m_holder.exclusiveData()->raster : nullptr;
}

void ArtisticLayer::Accept(LayerVisitor* visitor) const {
    visitor->VisitArtisticLayer(this);
}

void ArtisticLayer::SetDataHolder(const DataHolderPtr& holder) {
    m_holder = holder;
    SetDirtyOpacityBounds();
}

ArtisticLayer::DataHolderPtr& ArtisticLayer::rwDataHolder() {
    SetDirtyOpacityBounds();
    return m_holder;
}

void ArtisticLayer::Translate(const IPoint& delta, const ISize& canvas, XFormStrategies strategy) {
    if (!m_holder)
        return Layer::Translate(delta, canvas, strategy);
    const IRect bounds = OpacityBounds();
    PlaneRaster raster{PlanePtr(new PixelPlane(m_holder->raster)), Offset(), bounds};
    IPoint destination;
    const bool rebuilt = translateRaster(raster, delta, canvas, strategy, &destination);
    if (rebuilt) {
        // The paint goes where the raster's content went, also where a crop leaves part of it off the canvas.
        sDataHolder* holder = rwDataHolder().exclusiveData();
        holder->UpdateInternal(raster.data->size(), bounds, destination);
        holder->raster.swap(*raster.data.exclusiveData());
    }
    if (rebuilt || raster.offset != Offset()) {
        SetOffset(raster.offset);
        SetOpacityBounds(raster.bounds, true);
    }
}

void ArtisticLayer::Transform(const Layer* source, const sDocXForm& transform, const ISize& canvas,
                              XFormStrategies strategy, ProgressData* progress) {
    const auto* from = qobject_cast<const ArtisticLayer*>(source);
    if (!from || !from->m_holder || !m_holder)
        return;
    const std::optional<TransformPlan> plan =
        planTransform(from->OpacityBounds(), from->GetXForm(true), transform, canvas, strategy);
    if (!plan)
        return;
    const ISize size{std::max(plan->size.width, 0), std::max(plan->size.height, 0)};
    PixelPlane rendered(from->m_holder->raster.pixelFormat(), size, from->m_holder->raster.profile());
    const DataHolderPtr keep = from->m_holder; // the source may be this layer
    sDataHolder* holder = rwDataHolder().exclusiveData();
    const bool fast = strategy & eXFormStrategy::XFormFast;
    if (fast)
        transformPlane(keep->raster, rendered, plan->rect, plan->dstToSrc, plan->kind, progress);
    else
        holder->UpdateInternal(keep.get(), size, plan->rect, plan->dstToSrc, 2, progress);
    holder->raster.swap(rendered);
    if (!fast)
        holder->UpdateRasterPlane(holder->raster.rect(), nullptr);
    SetOffset(plan->newOffset);
}

void ArtisticLayer::InitValidation(const DocumentData* document) const {
    if (refCount() > 1 || !document)
        return;
    validateCommon(document);
    if (!m_holder)
        return;
    auto* self = const_cast<ArtisticLayer*>(this);
    const PixelPlane& plane = m_holder->raster;
    const IRect bounds = OpacityBounds();
    const IPoint corner = bounds.isEmpty() ? IPoint() : bounds.topLeft();
    ISize size = document->Size();
    IPoint newOffset, destination;
    evalContentPlacement(bounds, plane.size(), Offset(), false, size, newOffset, destination);
    const bool moved = size != plane.size() || newOffset != Offset() || destination != corner;
    const ChannelSet channels = document->ChannelSet() | ChannelSet{Channel::Alpha};
    const bool sameFormat = plane.channelType() == document->Type()
                            && plane.channelSet(DataStorage::ChannelFilter::ColorAndAuxiliary) == channels
                            && plane.profile() == document->Profile();
    if (!moved && sameFormat)
        return;
    sDataHolder* holder = self->rwDataHolder().exclusiveData();
    if (moved)
        holder->UpdateInternal(size, bounds, destination);
    PixelPlane rebuilt(channels, document->Type(), size, document->Profile());
    if (!bounds.isEmpty())
        DataStorage::copy(rebuilt, holder->raster, bounds, destination);
    holder->raster.swap(rebuilt);
    if (moved)
        self->SetOffset(newOffset);
    SetOpacityBounds(IRect(destination, bounds.size()), true);
}

} // namespace Nirax::Document
