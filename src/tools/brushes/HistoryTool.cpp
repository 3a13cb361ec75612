#include "tools/brushes/HistoryTool.h"

#include "datastorage/planes/Transparency.h"
#include "datastorage/pyramids/DataPyramid.h"
#include "dataview/ImageWindow.h"
#include "tools/MaskedMix.h"

namespace Nirax {

using namespace DataStorage;

constexpr int historyStrength = 100;

HistoryTool::HistoryTool() : MaskingTool(historyStrength) {}

HistoryTool::~HistoryTool() {
    shutDown();
}

void HistoryTool::OnDisconnectImageWindow() {
    MaskingTool::OnDisconnectImageWindow();
    m_loaded = m_result = PixelPlane();
}

void HistoryTool::setDefaults() {
    if (hasPopup())
        MaskingTool::setDefaults();
}

void HistoryTool::TransactionBegin() {
    MaskingTool::TransactionBegin();
    const auto snapshot = [](const auto* picture) {
        return picture && !picture->isEmpty() ? PixelPlane(*picture) : PixelPlane();
    };
    m_loaded = snapshot(loadedImage);
    m_result = snapshot(effectResult);
    m_restoreHasAlpha = hasTransparency(m_restoreOriginal ? m_loaded : m_result);
}

// A source switched during the stroke is blended as the first one was, unless it has no Alpha to weigh by.
void HistoryTool::mixDataOnMask(const IRegion& region, const DataChannel& mask) {
    const PixelPlane& restored = m_restoreOriginal ? m_loaded : m_result;
    const MaskedMix mix{region, mask, strength()};
    if (m_restoreHasAlpha && sourcePlane.hasChannel(Channel::Alpha) && restored.hasChannel(Channel::Alpha))
        mix.weighedByAlpha(sourcePlane, restored, workPlane);
    else
        mix.plain(sourcePlane.channelSet(ChannelFilter::Color), sourcePlane, restored, workPlane);
}

BrushPopup* HistoryTool::MakeContextUI() {
    BrushSetting hardness = hardnessSetting(sliderRepeatTime);
    hardness.caption = QT_TRANSLATE_NOOP3("Brushes", "Hardness, %", "HistoryBrush");
    hardness.hint = QT_TRANSLATE_NOOP3("Brushes", "All_HINT_Hardness", "HistoryBrush");
    const BrushSetting strength = strengthSetting(QT_TRANSLATE_NOOP3("Brushes", "Strength, %", "Common"),
                                                  {QT_TRANSLATE_NOOP("Brushes", "HistoryBrush_HINT_Strength")});
    const BrushSetting source{.control = BrushSetting::Control::Switch,
                              .caption = {QT_TRANSLATE_NOOP("Brushes", "Restore Original")},
                              .hint = {QT_TRANSLATE_NOOP("Brushes", "RESTORE_PARAM_HINT")},
                              .value = [this] { return int(restoreOriginal()); },
                              .setValue = [this](int on) { setSourceOne(on != 0); }};
    return new BrushPopup(
        {sizeSetting(), hardness, strength, source}, [this] { setDefaults(); }, GetImageWindow());
}

} // namespace Nirax
