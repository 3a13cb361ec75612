#include "tools/brushes/DodgeBurnTool.h"

#include "dataview/ImageWindow.h"
#include "tools/MaskedMix.h"

namespace Nirax {

using namespace DataStorage;

constexpr int toningStrength = 50;

DodgeBurnTool::DodgeBurnTool(bool burn) : MaskingTool(toningStrength), m_burn(burn) {}

DodgeBurnTool::~DodgeBurnTool() {
    shutDown();
}

void DodgeBurnTool::setDefaults() {
    MaskingTool::setDefaults();
    m_range = TonalRange::Midtones;
}

void DodgeBurnTool::OnDisconnectImageWindow() {
    MaskingTool::OnDisconnectImageWindow();
    m_tonedPlane = PixelPlane();
}

void DodgeBurnTool::TransactionBegin() {
    MaskingTool::TransactionBegin();
    m_tonedPlane = sourcePlane;
    m_tileDone.assign(TileRange(sourcePlane.rect()).count(), false);
}

void DodgeBurnTool::mixDataOnMask(const IRegion& region, const DataChannel& mask) {
    const ToneCurve curve{m_burn, m_range, strength()};
    for (const IRect& rect : region) {
        for (const TilePiece& piece : TileRange(rect)) {
            if (const int tile = mask.tileIndex(piece.tile); !m_tileDone[tile]) {
                curve.makeData(mask.tileArea(piece.tile), sourcePlane, m_tonedPlane);
                m_tileDone[tile] = true;
            }
        }
    }
    MaskedMix{region, mask}.plain(sourcePlane.channelSet(ChannelFilter::Color), sourcePlane, m_tonedPlane, workPlane);
}

BrushPopup* DodgeBurnTool::MakeContextUI() {
    const BrushSetting strength = strengthSetting(QT_TRANSLATE_NOOP3("Brushes", "Strength, %", "Common"),
                                                  {m_burn ? QT_TRANSLATE_NOOP("Brushes", "BurnTool_HINT_Strength")
                                                          : QT_TRANSLATE_NOOP("Brushes", "DodgeTool_HINT_Strength")});
    const BrushSetting range{.control = BrushSetting::Control::Choice,
                             .caption = QT_TRANSLATE_NOOP3("Brushes", "Range", "DodgeTool/BurnTool"),
                             .hint = {m_burn ? QT_TRANSLATE_NOOP("Brushes", "BurnTool_HINT_Range")
                                             : QT_TRANSLATE_NOOP("Brushes", "DodgeTool_HINT_Range")},
                             .value = [this] { return int(m_range.load()); },
                             .setValue = [this](int index) { setRangeMode(TonalRange(index)); },
                             .choices = {QT_TRANSLATE_NOOP3("Brushes", "Shadows", "DodgeTool/BurnTool"),
                                         QT_TRANSLATE_NOOP3("Brushes", "Midtones", "DodgeTool/BurnTool"),
                                         QT_TRANSLATE_NOOP3("Brushes", "Highlights", "DodgeTool/BurnTool")}};
    return new BrushPopup(
        {sizeSetting(), hardnessSetting(sliderRepeatTime), strength, range}, [this] { setDefaults(); },
        GetImageWindow());
}

} // namespace Nirax
