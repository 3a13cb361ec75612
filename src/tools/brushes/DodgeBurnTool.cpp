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

// The list holds the ranges in their order, so without it the index counts the same way.
void DodgeBurnTool::setRangeMode(int index) {
    const QVariant held = m_rangeList ? m_rangeList->itemData(index) : QVariant(index);
    if (const int range = held.toInt(); held.isValid() && range >= 0 && range <= int(TonalRange::Highlights))
        m_range = TonalRange(range);
}

void DodgeBurnTool::setDefaults() {
    m_range = TonalRange::Midtones;
    MaskingTool::setDefaults();
}

void DodgeBurnTool::OnDisconnectImageWindow() {
    MaskingTool::OnDisconnectImageWindow();
    m_tonedPlane = PixelPlane();
}

void DodgeBurnTool::TransactionBegin() {
    MaskingTool::TransactionBegin();
    m_tonedPlane = sourcePlane;
    m_tileDone.assign(TileRange(sourcePlane.rect()).count(), false);
    m_tonedStarted = false;
}

// The tiles of the box that the stroke has reached are toned with the settings of that moment: the first time all
// at once, later those that are new. A change during a stroke affects only the tiles toned after it.
void DodgeBurnTool::mixDataOnMask(const IRegion& region, const DataChannel& mask) {
    const ToneCurve curve{m_burn, m_range, strength()};
    const TileRange box(region.BoundsBox() & sourcePlane.rect());
    if (!m_tonedStarted) {
        IRect tiles;
        for (const TilePiece& piece : box)
            tiles |= mask.tileArea(piece.tile);
        curve.makeData(tiles, sourcePlane, m_tonedPlane);
    }
    for (const TilePiece& piece : box) {
        if (const int tile = mask.tileIndex(piece.tile); !m_tileDone[tile]) {
            if (m_tonedStarted)
                curve.makeData(mask.tileArea(piece.tile), sourcePlane, m_tonedPlane);
            m_tileDone[tile] = true;
        }
    }
    m_tonedStarted = true;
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
                             .setValue = [this](int index) { setRangeMode(index); },
                             .choices = {QT_TRANSLATE_NOOP3("Brushes", "Shadows", "DodgeTool/BurnTool"),
                                         QT_TRANSLATE_NOOP3("Brushes", "Midtones", "DodgeTool/BurnTool"),
                                         QT_TRANSLATE_NOOP3("Brushes", "Highlights", "DodgeTool/BurnTool")}};
    auto* popup = new BrushPopup(
        {sizeSetting(), hardnessSetting(sliderRepeatTime), strength, range}, [this] { setDefaults(); },
        GetImageWindow());
    m_rangeList = popup->findChild<QComboBox*>();
    return popup;
}

} // namespace Nirax
