#include "dataview/EyeDropperTool.h"

#include "datastorage/color/Cursors.h"
#include "datastorage/pyramids/DataPyramid.h"
#include "datastorage/pyramids/PyramidScaledPP.h"
#include "datastorage/transfer/PyramidTransfer.h"
#include "datastorage/transfer/Transfer.h"
#include "gpu/FastViewport.h"

#include <QGuiApplication>

#include <span>

namespace Nirax::DataView {

using namespace DataStorage;

namespace {

constexpr int sampleSize = 3;
/// Below this a pixel counts as transparent.
constexpr float leastAlpha = 10.f / 255;

QCursor dropperCursor(const char* name) {
    return LoadResourceCursor(name, 2, 15);
}

/// The pixels are in the colour's own float format. A lone channel is its own weight, which gives its plain mean.
void average(std::span<const float> samples, ColorExchange& color) {
    const bool single = color.IsSingleChannel();
    const int alphaIndex = single ? 0 : color.AlphaIndex();
    const std::size_t pixelSize = alphaIndex + 1;
    std::array<double, std::tuple_size_v<decltype(color.components)>> sums{};
    for (std::size_t at = 0; at < samples.size(); at += pixelSize) {
        const double alpha = samples[at + alphaIndex];
        if (alpha < leastAlpha && !single)
            continue;
        for (int i = 0; i < alphaIndex; ++i)
            sums[i] += samples[at + i] * alpha;
        sums[alphaIndex] += alpha;
    }
    for (int i = 0; i < alphaIndex && sums[alphaIndex] != 0; ++i)
        color.components[i] = float(sums[i] / sums[alphaIndex]);
    const std::size_t pixels = samples.size() / pixelSize;
    color.components[alphaIndex] = float(sums[alphaIndex] / double(pixels));
}

/// A plane gives the colour of all its channels, a pyramid that of its colour and alpha group.
template <class Store>
ColorExchange meanColor(const Store& store, const IRect& rect, ChannelFilter channels) {
    ColorExchange color(store.pixelFormat(channels), store.profile());
    const PixelFormat format = color.PF();
    if (rect.area() == 1) {
        getData(store, rect, color.components.data(), 0, format);
    } else if (!rect.isEmpty()) {
        std::vector<float> samples(rect.area() * format.count());
        getData(store, rect, samples.data(), rect.width() * format.pixelSize(), format);
        average(samples, color);
    }
    return color;
}

ColorExchange meanColor(const PixelPlane& plane, const IRect& rect) {
    return meanColor(plane, rect, ChannelFilter::All);
}

template <class Pyramid>
ColorExchange meanColor(const Pyramid& pyramid, const IRect& rect) {
    return meanColor(pyramid, rect, ChannelFilter::ColorAndAuxiliary);
}

ColorExchange meanColor(const PyramidScaledPP& pyramid, const IRect& rect) {
    return meanColor(pyramid.finestPlane(), rect, ChannelFilter::ColorAndAuxiliary);
}

} // namespace

EyeDropperTool::EyeDropperTool(Source source, bool pointTypes)
    : m_source(source),
      m_pointTypes(pointTypes), m_cursors{dropperCursor("EyeDrop_32x32.png"), dropperCursor("EyeDropAdd_32x32.png"),
                                          dropperCursor("EyeDropSub_32x32.png")} {}

EyeDropperTool::EyeDropperTool(const EyeDropperTool& other)
    : QObject(other.parent()), AbstractTool(), m_source(other.m_source), m_pointTypes(other.m_pointTypes),
      m_pressing(other.m_pressing), m_pointType(other.m_pointType), m_defaultPointType(other.m_defaultPointType),
      m_cursors(other.m_cursors) {}

void EyeDropperTool::SetPointType(ePointType type) {
    if (!m_pointTypes)
        return;
    m_pointType = type;
    emit pointTypeChanged(type);
    UpdateCursor(CursorRefresh);
}

void EyeDropperTool::SetDefaultPointType(ePointType type) {
    if (m_pointTypes && std::exchange(m_defaultPointType, type) != type)
        SetPointType(type);
}

EyeDropperTool::ePointType EyeDropperTool::PointTypeForKeyMod(Qt::KeyboardModifiers modifiers, ePointType fallback) {
    if (modifiers & Qt::ShiftModifier)
        return PointAdd;
    return modifiers & Qt::AltModifier ? PointSubtract : fallback;
}

void EyeDropperTool::FollowModifiers(Qt::KeyboardModifiers modifiers) {
    SetPointType(PointTypeForKeyMod(modifiers, m_defaultPointType));
}

IRect EyeDropperTool::ImageRect() const {
    const GPU::FastViewport* master = ImageWindowMasterViewport();
    return master ? IRect(master->BaseImageSize()) : IRect();
}

ColorExchange EyeDropperTool::getDataColor(const IRect& rect) const {
    return std::visit([&](const auto* source) { return source ? meanColor(*source, rect) : ColorExchange(); },
                      m_source);
}

bool EyeDropperTool::MarkColor(const IPoint& point, ColorExchange& color) const {
    if (!ImageRect().contains(point))
        return false;
    constexpr int reach = sampleSize / 2;
    ColorExchange mean = getDataColor(IRect(point, {1, 1}).adjusted(reach, reach) & ImageRect());
    if (!mean.IsSingleChannel() && std::exchange(mean.components[mean.AlphaIndex()], 1.f) < leastAlpha)
        return false;
    color = mean;
    return true;
}

void EyeDropperTool::OnConnectImageWindow(ImageWindow* window) {
    AbstractTool::OnConnectImageWindow(window);
    UpdateCursor(CursorRefresh);
}

void EyeDropperTool::UpdateCursor(eCursorUpdateMode mode) {
    ApplyCursor(ImageWindowMasterViewport(), mode, m_cursors[m_pointType]);
}

void EyeDropperTool::OnEnterEvent(const IPoint& pos) {
    FollowModifiers(QGuiApplication::keyboardModifiers());
    AbstractTool::OnEnterEvent(pos);
}

void EyeDropperTool::OnMousePress(const IPoint& pos, Qt::MouseButtons, Qt::KeyboardModifiers modifiers,
                                  Qt::MouseButton button, bool& handled, unsigned long, const TabletInfo*) {
    // A Shift or Alt release that another window took leaves no point type behind.
    if (!m_pressing)
        FollowModifiers(modifiers);
    if (ImageRect().isEmpty())
        return;
    const IPoint point = ImageWindowMasterViewport()->Viewport2Image(pos);
    const bool isInside = ImageRect().contains(point);
    handled |= button == Qt::RightButton && modifiers == Qt::NoModifier && isInside;
    if (button != Qt::LeftButton)
        return;
    handled = m_pressing = true;
    if (ColorExchange color; MarkColor(point, color))
        emit mousePress(color, point);
    if (m_pointTypes && isInside)
        emit pointSelected(point, m_pointType);
}

void EyeDropperTool::OnMouseMove(const IPoint& pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers,
                                 bool& handled, unsigned long, const TabletInfo*) {
    // The cursor shows the point type that the held keys give, as soon as the mouse moves.
    if (!m_pressing)
        FollowModifiers(modifiers);
    if (!m_pressing || !(buttons & Qt::LeftButton) || ImageRect().isEmpty())
        return;
    handled = true;
    const IPoint point = ImageWindowMasterViewport()->Viewport2Image(pos);
    if (ColorExchange color; MarkColor(point, color))
        emit colorSelected(color, point);
}

void EyeDropperTool::OnMouseRelease(const IPoint&, Qt::MouseButtons, Qt::KeyboardModifiers modifiers,
                                    Qt::MouseButton button, bool& handled, unsigned long, const TabletInfo*) {
    if (button != Qt::LeftButton || !std::exchange(m_pressing, false))
        return;
    if (!ImageRect().isEmpty()) {
        handled = true;
        emit mouseRelease();
    }
    FollowModifiers(modifiers);
}

void EyeDropperTool::OnKeyPress(unsigned key, Qt::KeyboardModifiers modifiers, bool, bool& handled, unsigned long) {
    if ((key == Qt::Key_Shift || key == Qt::Key_Alt) && !handled && !m_pressing)
        FollowModifiers(modifiers);
}

void EyeDropperTool::OnKeyRelease(unsigned key, Qt::KeyboardModifiers modifiers, bool autoRepeat, bool& handled,
                                  unsigned long time) {
    OnKeyPress(key, modifiers, autoRepeat, handled, time);
}

} // namespace Nirax::DataView
