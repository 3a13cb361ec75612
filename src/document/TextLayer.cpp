#include "document/TextLayer.h"

#include "datastorage/color/ColorTransfer.h"
#include "datastorage/color/ProcessingFactory.h"
#include "datastorage/transfer/Transfer.h"
#include "document/DocumentData.h"
#include "document/LayerVisitor.h"

#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>
#include <QThreadStorage>

#include <cmath>

namespace Nirax::Document {

using DataStorage::Channel;
using DataStorage::ChannelFilter;
using DataStorage::PixelFormat;
using DataStorage::PixelPlane;

namespace Private {

/// One paint image per thread, so that threads render different texts without sharing a buffer.
class cTextPaintStorage {
public:
    QImage& Get(const ISize& size, bool clear) {
        ISize wanted = size;
        if (!m_image.isNull())
            wanted = {std::max(size.width, m_image.width()), std::max(size.height, m_image.height())};
        wanted = {std::clamp(wanted.width, 256, 2048), std::clamp(wanted.height, 256, 2048)};
        if (m_image.size() != QSize(wanted.width, wanted.height))
            m_image = QImage(wanted.width, wanted.height, QImage::Format_ARGB32);
        if (clear)
            m_image.fill(0);
        return m_image;
    }

private:
    QImage m_image;
};

} // namespace Private

namespace {

constexpr int sizeCap = 16000;
constexpr double neutral = 1e-6;

QThreadStorage<Private::cTextPaintStorage*>& paintStorage() {
    static QThreadStorage<Private::cTextPaintStorage*> storage;
    return storage;
}

int rnd(double v) {
    return int(v < 0 ? v - 0.5 : v + 0.5);
}

IRect rounded(const DRect& rect) {
    return {rnd(rect.left), rnd(rect.top), rnd(rect.right), rnd(rect.bottom)};
}

ISize laidOut(const QTextDocument& document) {
    const QSizeF size = document.size();
    return {std::min(int(size.width()), sizeCap), std::min(int(size.height()), sizeCap)};
}

/// Makes the layout recompute, without leaving an undo step behind.
void relayout(QTextDocument& document, QPaintDevice* device) {
    const bool undo = document.isUndoRedoEnabled();
    document.setUndoRedoEnabled(false);
    document.documentLayout()->setPaintDevice(device);
    if (!document.isEmpty())
        document.setDefaultTextOption(document.defaultTextOption());
    document.setUndoRedoEnabled(undo);
}

void clearAlpha(PixelPlane& plane, const IRegion& region) {
    if (plane.rect().isEmpty() || region.isEmpty())
        return;
    const PixelFormat alpha({Channel::Alpha}, DataStorage::ChannelType::UInt8);
    const std::uint8_t zero = 0;
    DataStorage::fill(plane, region, &zero, alpha);
}

} // namespace

QImage& GetTextPaintStorage(const ISize& size, bool clear) {
    if (!paintStorage().hasLocalData())
        paintStorage().setLocalData(new Private::cTextPaintStorage);
    return paintStorage().localData()->Get(size, clear);
}

// The content.

TextLayer::sDataHolder::sDataHolder() : paintDevice(1, 1, QImage::Format_Mono), document(new QTextDocument) {
    document->documentLayout()->setPaintDevice(&paintDevice);
}

TextLayer::sDataHolder::sDataHolder(const sDataHolder& other)
    : RefCounted(other), flag(other.flag), antialias(other.antialias), fixedBounds(other.fixedBounds),
      angle(other.angle), scale(other.scale), shear(other.shear), dpi(other.dpi), paintDevice(other.paintDevice),
      document(other.document->clone()), plane(other.plane) {
    const bool undo = other.document->isUndoRedoEnabled();
    document->setUndoRedoEnabled(false);
    relayout(*document, &paintDevice);
    document->setUndoRedoEnabled(undo);
}

TextLayer::sDataHolder::~sDataHolder() = default;

void TextLayer::sDataHolder::swap(sDataHolder& other) {
    std::swap(flag, other.flag);
    std::swap(fixedBounds, other.fixedBounds);
    std::swap(angle, other.angle);
    std::swap(scale, other.scale);
    std::swap(shear, other.shear);
    std::swap(dpi, other.dpi);
    paintDevice.swap(other.paintDevice);
    document.swap(other.document);
    plane.swap(other.plane);
    // Each layout draws on the paint device of the record that now holds it, not on the other record's.
    document->documentLayout()->setPaintDevice(&paintDevice);
    other.document->documentLayout()->setPaintDevice(&other.paintDevice);
}

void TextLayer::sDataHolder::SetDPI(const DPoint& value) {
    if (value.x == dpi.x && value.y == dpi.y)
        return;
    dpi = value;
    paintDevice.setDotsPerMeterX(rnd(dpi.x * 100 / 2.54));
    paintDevice.setDotsPerMeterY(rnd(dpi.y * 100 / 2.54));
    relayout(*document, &paintDevice);
}

void TextLayer::sDataHolder::UpdateAntialias() {
    const QFont::StyleStrategy strategy =
        QFont::StyleStrategy((antialias ? QFont::PreferAntialias : QFont::NoAntialias) | QFont::PreferQuality);
    QFont font = document->defaultFont();
    if (font.styleStrategy() != strategy) {
        font.setStyleStrategy(strategy);
        document->setDefaultFont(font);
    }
    QTextCursor cursor(document.get());
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    QTextCharFormat format;
    format.setProperty(QTextFormat::FontStyleStrategy, int(strategy));
    cursor.mergeCharFormat(format);
    cursor.mergeBlockCharFormat(format);
    cursor.endEditBlock();
}

ISize TextLayer::sDataHolder::BoundsSize() const {
    if (fixedBounds.width > 0 && fixedBounds.height > 0)
        return fixedBounds;
    return laidOut(*document);
}

ISize TextLayer::sDataHolder::ContentSize() const {
    ISize size = laidOut(*document);
    if (fixedBounds.width > 0 && fixedBounds.height > 0 && size.width > 0 && size.height > 0)
        size = {std::min(size.width, fixedBounds.width), std::min(size.height, fixedBounds.height)};
    return size;
}

sDocXForm TextLayer::sDataHolder::GetXForm(const IPoint& origin) const {
    sDocXForm transform;
    transform.rotation = angle;
    transform.scale = scale;
    transform.shear = shear;
    transform.ContentsResize(origin, BoundsSize());
    return transform;
}

void TextLayer::sDataHolder::Clear(const IRegion& region) {
    clearAlpha(plane, region);
}

void TextLayer::sDataHolder::ClearAll() {
    clearAlpha(plane, IRegion(plane.rect()));
}

void TextLayer::sDataHolder::UpdateRasterPlane(const IRegion& region, const ISize&,
                                               QAbstractTextDocumentLayout::PaintContext& context, IRegion* changed) {
    const ISize bounds = BoundsSize();
    if (bounds.width < 1 || bounds.height < 1) {
        ClearAll();
        if (changed && !plane.rect().isEmpty())
            *changed = IRegion(plane.rect());
        return;
    }
    const sDocXForm x = GetXForm({});
    const bool plain = std::abs(angle) <= neutral && std::abs(scale.x - 1) <= neutral
                       && std::abs(scale.y - 1) <= neutral && std::abs(shear.x) <= neutral
                       && std::abs(shear.y) <= neutral;
    const auto mapped = [&](const IRect& rect) { return plain ? rect : rounded(x.ContentsToImage(rect.as<double>())); };
    const IRect text = mapped(IRect(bounds));
    IRegion stale(plane.rect());
    IRect paint = text;
    if (!region.isEmpty()) {
        paint = mapped(region.BoundsBox());
        if (!paint.isEmpty())
            paint &= text;
    }
    if (paint.isEmpty())
        return;
    stale = stale ^ text;

    resizePlane(text, paint, stale, x, plain);

    const PixelFormat source = PixelFormat::qrgbaFormat();
    const CMM::cProcessing::ptr_t processing =
        DataStorage::GetProcessingCMM(source, {}, plane.pixelFormat(ChannelFilter::ColorAndAuxiliary), plane.profile());
    QImage& image = GetTextPaintStorage(paint.size(), false);
    image.setDotsPerMeterX(paintDevice.dotsPerMeterX());
    image.setDotsPerMeterY(paintDevice.dotsPerMeterY());
    const int tw = std::min(paint.width(), image.width()), th = std::min(paint.height(), image.height());
    const int across = (paint.width() + tw - 1) / tw, down = (paint.height() + th - 1) / th;
    const bool transformed = across > 1 || down > 1 || !plain;
    // The layout's own size, truncated and not capped: a text that runs past a fixed box is clipped to it.
    const QSizeF laid = document->size();
    const bool clip = transformed && fixedBounds.width > 0 && fixedBounds.height > 0
                      && (int(laid.width()) > fixedBounds.width || int(laid.height()) > fixedBounds.height);

    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_Plus);
    IRegion painted;
    for (int row = 0; row < down; ++row) {
        for (int column = 0; column < across; ++column) {
            const IRect q = IRect(paint.left + column * tw, paint.top + row * th, paint.left + (column + 1) * tw,
                                  paint.top + (row + 1) * th)
                            & paint;
            if (q.isEmpty())
                continue;
            if (transformed) {
                // Unrounded: a whole-pixel box would leave slivers of scaled or turned glyphs out at inner tile edges.
                DRect box = plain ? q.as<double>() : x.inverse.mapBounds(q.as<double>());
                if (!box.isEmpty())
                    box &= IRect(bounds).as<double>();
                if (box.isEmpty())
                    continue;
                context.clip = QRectF(float(box.left), float(box.top), float(box.width()), float(box.height()));
                const DAffineTransform& f = x.forward;
                painter.setTransform(QTransform(f.m11, f.m12, f.m21, f.m22, f.dx, f.dy)
                                     * QTransform::fromTranslate(-q.left, -q.top));
                if (clip)
                    painter.setClipRect(context.clip, Qt::ReplaceClip);
            } else if (q.left != 0 || q.top != 0) {
                painter.setTransform(QTransform::fromTranslate(-q.left, -q.top));
            }
            for (int y = 0; y < q.height(); ++y)
                std::memset(image.scanLine(y), 0, std::size_t(q.width()) * 4);
            document->documentLayout()->draw(&painter, context);
            if (processing)
                DataStorage::setData(plane, q, image.constBits(), image.bytesPerLine(), processing.get());
            else
                DataStorage::setData(plane, q, image.constBits(), image.bytesPerLine(), source);
            painted.Include(q);
        }
    }
    painter.end();
    if (changed)
        *changed = painted | stale;
    clearAlpha(plane, stale ^ painted);
}

void TextLayer::sDataHolder::resizePlane(const IRect& text, const IRect& paint, const IRegion& stale,
                                         const sDocXForm& x, bool plain) {
    ISize need = text.size();
    const ISize old = plane.size();
    if (old.width > 0 && old.height > 0) {
        if (fixedBounds.width > 0 && fixedBounds.height > 0) {
            const IRect fixed =
                plain ? IRect(fixedBounds) : rounded(x.ContentsToImage(IRect(fixedBounds).as<double>()));
            need = {std::max(need.width, std::min(fixed.width(), old.width)),
                    std::max(need.height, std::min(fixed.height(), old.height))};
        } else if (need.width < old.width && need.height < old.height && need.width > 0 && need.height > 0
                   && double(old.area()) / double(need.area()) < 1.6) {
            need = old;
        }
    }
    need = {(need.width + 63) & -64, (need.height + 63) & -64};
    if (need == old)
        return;
    PixelPlane rebuilt(plane.channelSet(), plane.channelType(), need, plane.profile());
    if (old.width > 0 && old.height > 0) {
        const IRegion keep = (IRegion(plane.rect()) ^ paint) ^ stale;
        DataStorage::copy(rebuilt, plane, keep, IPoint());
    }
    plane.swap(rebuilt);
}

// The layer.

TextLayer::TextLayer() {
    setObjectName(QStringLiteral("TextLayer"));
}

TextLayer* TextLayer::Clone() const {
    return new TextLayer(*this);
}

void TextLayer::swap(TextLayer& other) {
    Layer::swap(other);
    m_content.swap(other.m_content);
}

void TextLayer::Translate(const IPoint& delta, const ISize& canvas, XFormStrategies strategy) {
    Layer::Translate(delta, canvas, strategy);
}

sDocXForm TextLayer::GetXForm(bool withOffset) const {
    if (!m_content)
        return {};
    return m_content->GetXForm(withOffset ? Offset() : IPoint());
}

void TextLayer::Transform(const Layer* source, const sDocXForm& transform, const ISize&, XFormStrategies,
                          ProgressData*) {
    const auto* from = qobject_cast<const TextLayer*>(source);
    if (transform.IsEmpty() || !from || !from->m_content || !m_content)
        return;
    const sDocXForm placement = from->GetXForm(true);
    const DAffineTransform m = placement.forward
                               * DAffineTransform::translation(-transform.contents.left, -transform.contents.top)
                               * transform.forward;
    const DRect box = m.mapBounds(DRect(0, 0, placement.contents.width(), placement.contents.height()));
    const IPoint offset{int(std::floor(box.left)), int(std::floor(box.top))};
    const DataHolderPtr keep = from->m_content; // the source may be this layer
    sDataHolder* content = rwDataHolder().exclusiveData();
    content->angle = keep->angle + transform.rotation;
    content->scale = {transform.scale.x * keep->scale.x, transform.scale.y * keep->scale.y};
    content->shear = {transform.shear.x + keep->shear.x, transform.shear.y + keep->shear.y};
    SetOffset(offset);
    QAbstractTextDocumentLayout::PaintContext context;
    content->UpdateRasterPlane({}, {}, context, nullptr);
}

void TextLayer::DoOpacityBounds(const IRect* changed) const {
    DoPlaneOpacityBounds(m_content ? &m_content->plane : nullptr, changed);
}

const PixelPlane& TextLayer::RasterPlane() const {
    return m_content ? m_content->plane : Layer::RasterPlane();
}

PixelPlane* TextLayer::writablePlane() {
    return m_content ? &m_content.exclusiveData()->plane : nullptr;
}

void TextLayer::Accept(LayerVisitor* visitor) const {
    visitor->VisitTextLayer(this);
}

void TextLayer::InitValidation(const DocumentData* document) const {
    if (refCount() > 1 || !document)
        return;
    validateCommon(document);
    if (!m_content)
        return;
    const PixelPlane& plane = m_content->plane;
    // The rendered text is its Alpha: the plane keeps it whatever the document's channels.
    const DataStorage::ChannelSet channels = document->ChannelSet() | DataStorage::ChannelSet{Channel::Alpha};
    if (plane.channelType() == document->Type() && plane.channelSet(ChannelFilter::ColorAndAuxiliary) == channels
        && plane.profile() == document->Profile())
        return;
    PixelPlane rebuilt(channels, document->Type(), plane.size(), document->Profile());
    if (!plane.rect().isEmpty())
        DataStorage::copy(rebuilt, plane, plane.rect(), IPoint());
    auto* self = const_cast<TextLayer*>(this);
    self->rwDataHolder().exclusiveData()->plane.swap(rebuilt);
}

void TextLayer::SetDataHolder(const DataHolderPtr& content) {
    m_content = content;
    SetDirtyOpacityBounds();
}

TextLayer::DataHolderPtr& TextLayer::rwDataHolder() {
    SetDirtyOpacityBounds();
    return m_content;
}

} // namespace Nirax::Document
