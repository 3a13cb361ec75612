#include "gpu/ViewportTitle.h"

#include "datastorage/blur/FastBlur.h"
#include "datastorage/transfer/Transfer.h"
#include "gpu/FastViewport.h"
#include "style/Skin.h"

#include <QPainter>

#include <span>

namespace Nirax::GPU {

using namespace DataStorage;

namespace {

constexpr int imageId = 1;
constexpr int haloWidth = 2;
constexpr float haloSigma = 1.5f;

QImage renderText(const QString& text, const QSize& size, const DataView::TitleScheme& scheme) {
    QImage image(size + 2 * QSize(haloWidth, haloWidth), QImage::Format_ARGB32);
    image.fill(0);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.setPen(QColor(scheme.color.rgb()));
    painter.setFont(scheme.font);
    painter.drawText(haloWidth, painter.fontMetrics().ascent() + haloWidth, text);
    return image;
}

/// The text's colour at one coverage over black at another, in 16-bit fixed point.
QRgb overHalo(QRgb text, int textAlpha, int haloAlpha) {
    using Word = std::uint32_t;
    constexpr Word full = fullScale<std::uint16_t>;
    const auto mul = [](Word x, Word y) { return (x * y + full / 2) / full; };
    const auto widen = [](int byte) { return Word(convertSample<std::uint16_t>(std::uint8_t(byte))); };
    const auto narrow = [](Word word) { return int(convertSample<std::uint8_t>(std::uint16_t(word))); };

    const Word a = widen(textAlpha);
    const Word s = widen(haloAlpha);
    const Word alpha = a + s - mul(a, s);
    const auto channel = [&](int value) { return narrow(mul(a, widen(value)) * full / alpha); };
    return qRgba(channel(qRed(text)), channel(qGreen(text)), channel(qBlue(text)), narrow(alpha));
}

void addHalo(QImage& image, QRgb textColor) {
    const int width = image.width();
    const std::span pixels(reinterpret_cast<QRgb*>(image.bits()), std::size_t(width) * image.height());
    std::vector<uchar> halo(pixels.size());
    std::ranges::transform(pixels, halo.begin(), [](QRgb pixel) { return uchar(qAlpha(pixel)); });

    std::vector<float> work(pixels.size());
    Bluring_fast<uchar, uchar, 1>(width, image.height(), halo.data(), width, halo.data(), width, nullptr, work.data(),
                                  haloSigma, nullptr);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        if (halo[i] != 0)
            pixels[i] = overHalo(textColor, qAlpha(pixels[i]), halo[i]);
    }
}

double place(bool atStart, bool atEnd, int margin, int room, double length) {
    if (atStart)
        return margin;
    return atEnd ? room - margin - length : int(room / 2) - length / 2;
}

} // namespace

ViewportTitle::ViewportTitle(FastViewport& viewport) : m_viewport(viewport) {
    m_scheme.color = Style::Skin::getColor(Style::Skin::ViewportTitle, QColor(255, 255, 255, 160));
    m_scheme.font = QFont("Verdana", -1, QFont::Bold);
    m_scheme.font.setPixelSize(30);
    m_scheme.font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferQuality | QFont::PreferAntialias));

    m_decoration.BeginConstruct(DataView::DrawEffect::Overlay, 1, false, Decoration::PriorityTitle);
    m_decoration.DrawImage(PixelPlane(), {}, {}, true, imageId);
    m_decoration.EndConstruct();
}

void ViewportTitle::SetText(const QString& text) {
    if (text == m_text)
        return;
    m_text = text;
    UpdateTitleDecoration();
    AlignTitleDecoration();
}

void ViewportTitle::SetScheme(const DataView::TitleScheme& scheme) {
    if (scheme == m_scheme)
        return;
    const bool looksDifferent = scheme.color != m_scheme.color || scheme.font != m_scheme.font;
    m_scheme = scheme;
    if (looksDifferent)
        UpdateTitleDecoration();
    AlignTitleDecoration();
}

void ViewportTitle::UpdateTitleDecoration() {
    const QSize size = QFontMetrics(m_scheme.font).size(0, m_text);
    if (m_text.isEmpty() || size.isNull())
        return m_decoration.SetVisible(false);

    QImage image = renderText(m_text, size, m_scheme);
    addHalo(image, m_scheme.color.rgb());
    PixelPlane plane(qrgbaFormat(), {image.width(), image.height()});
    setData(plane, plane.rect(), image.constBits(), image.bytesPerLine(), qrgbaFormat());

    m_decoration.BeginUpdate();
    m_decoration.UpdateOpacity(imageId, m_scheme.color.alphaF());
    m_decoration.UpdateImage(imageId, plane, plane.rect(), {});
    m_decoration.EndUpdate();
    m_viewport.Connect(&m_decoration);
    m_decoration.SetVisible(true);
}

void ViewportTitle::AlignTitleDecoration() {
    if (!m_decoration.IsVisible())
        return;
    const Qt::Alignment side = m_scheme.alignment;
    const DSize size = m_decoration.LocalBounds().size();
    m_decoration.SetTransform(DAffineTransform::translation(
        place(side & Qt::AlignLeft, side & Qt::AlignRight, m_scheme.marginX, m_viewport.width(), size.width),
        place(side & Qt::AlignTop, side & Qt::AlignBottom, m_scheme.marginY, m_viewport.height(), size.height)));
}

} // namespace Nirax::GPU
