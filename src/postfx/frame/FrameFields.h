// The one table of the frame's keys, defaults and ranges, which serves presets, the host exchange, the panel and the
// limits of rendering. Constant.
#pragma once

#include "postfx/PostFrameOption.h"
#include "settings/OptionTable.h"

namespace Nirax::FrameFields {

/// A colour that is stored as one number.
template <class Record, bool withAlpha>
struct ColorField {
    FourCharCode key;
    QColor Record::*member;
    QRgb fallback;

    QColor decode(QRgb stored) const { return withAlpha ? QColor::fromRgba(stored) : QColor::fromRgb(stored); }
    QRgb encode(const QColor& color) const { return withAlpha ? color.rgba() : color.rgb(); }
};

/// A switch that a host knows as a number.
template <class Record>
struct NumberedSwitchField {
    FourCharCode key;
    bool Record::*member;
    int fallback;

    bool decode(int stored) const { return stored != 0; }
    int encode(bool value) const { return value; }
};

inline constexpr QRgb white = qRgb(255, 255, 255);
inline constexpr QRgb cardboard = qRgb(226, 212, 186);

inline constexpr OptionTable isApply{BoolField{"kPap"_key, &PostFrameOption::isApply, false}};
inline constexpr OptionTable style{IntField{"kPty"_key, &PostFrameOption::style, PostFrameOption::Classic}};

inline constexpr OptionTable classic{
    StringField<s_FrameClassic>{"kCTe"_key, &s_FrameClassic::texture},
    IntField{"kCBr"_key, &s_FrameClassic::brightness, 0, {-100, 100}},
    IntField{"kCSz"_key, &s_FrameClassic::width, 40, {1, 100}},
    BoolField{"kCVe"_key, &s_FrameClassic::flipVertical, false},
    BoolField{"kCSc"_key, &s_FrameClassic::scaleImage, false},
    BoolField{"kCMi"_key, &s_FrameClassic::mirror, false},
    BoolField{"kCAv"_key, &s_FrameClassic::averageBrightness, true},
};

inline constexpr OptionTable objects{
    StringField<s_FrameObjects>{"kOTe"_key, &s_FrameObjects::texture},
    IntField{"kOBr"_key, &s_FrameObjects::brightness, 0, {-100, 100}},
    IntField{"kOSz"_key, &s_FrameObjects::width, 40, {1, 100}},
    BoolField{"kOVe"_key, &s_FrameObjects::flipVertical, false},
    BoolField{"kOHo"_key, &s_FrameObjects::flipHorizontal, false},
    BoolField{"kOSd"_key, &s_FrameObjects::tumble, true},
    BoolField{"kOCo"_key, &s_FrameObjects::tumbleCorners, true},
};

inline constexpr OptionTable strokes{
    ColorField<s_FrameStrokes, false>{"kSFi"_key, &s_FrameStrokes::color, white},
    NumberedSwitchField<s_FrameStrokes>{"kSAl"_key, &s_FrameStrokes::transparent, 0},
    IntField{"kSSz"_key, &s_FrameStrokes::width, 50, {1, 100}},
    IntField{"kSWd"_key, &s_FrameStrokes::strokeWidth, 30, {1, 100}},
    IntField{"kSNm"_key, &s_FrameStrokes::strokeCount, 30, {1, 300}},
    IntField{"kSLn"_key, &s_FrameStrokes::strokeLength, 50, {1, 100}},
    IntField{"kSSd"_key, &s_FrameStrokes::seed, 0, {0, 9999}},
    IntField{"kSOp"_key, &s_FrameStrokes::opacity, 60, {1, 100}},
};

inline constexpr OptionTable vintage{
    IntField{"kVAm"_key, &s_FrameVintage::amount, -50, {-100, 100}},
    IntField{"kVMp"_key, &s_FrameVintage::midpoint, 50, {1, 100}},
    IntField{"kVRn"_key, &s_FrameVintage::roundness, 0, {-100, 100}},
    IntField{"kVFe"_key, &s_FrameVintage::feather, 35, {0, 100}},
    IntField{"kVSH"_key, &s_FrameVintage::shiftX, 0, {-100, 100}},
    IntField{"kVSV"_key, &s_FrameVintage::shiftY, 0, {-100, 100}},
};

inline constexpr OptionTable partout{
    ColorField<s_FramePartout, false>{"kPFC"_key, &s_FramePartout::frameColor, white},
    IntField{"kPFW"_key, &s_FramePartout::frameWidth, 25, {1, 100}},
    IntField{"kPSS"_key, &s_FramePartout::shearSlope, s_FramePartout::Outside, {0, 1}},
    IntField{"kPSW"_key, &s_FramePartout::shearWidth, 25, {0, 100}},
    IntField{"kPSP"_key, &s_FramePartout::shadowPlay, 50, {1, 100}},
    ColorField<s_FramePartout, true>{"kPSC"_key, &s_FramePartout::shearColor, cardboard},
    BoolField{"kPCR"_key, &s_FramePartout::cornerRounded, false},
    BoolField{"kPCF"_key, &s_FramePartout::cornerFully, false},
    IntField{"kPCS"_key, &s_FramePartout::cornerSize, 10, {0, 100}},
    IntField{"kPAz"_key, &s_FramePartout::sunAzimuth, -30},
    IntField{"kPAl"_key, &s_FramePartout::sunAltitude, 45, {0, 90}},
    BoolField{"kPSc"_key, &s_FramePartout::scaleImage, false},
};

/// Calls visit(style, table, record) for the record of each style.
void forEachStyle(auto& option, auto visit) {
    visit(PostFrameOption::Classic, classic, option.classic);
    visit(PostFrameOption::Objects, objects, option.objects);
    visit(PostFrameOption::Strokes, strokes, option.strokes);
    visit(PostFrameOption::Vintage, vintage, option.vintage);
    visit(PostFrameOption::Partout, partout, option.partout);
}

/// Calls visit(table, record) for all fields, in the order in which they are stored.
void forEachTable(auto& option, auto visit) {
    visit(isApply, option);
    visit(style, option);
    forEachStyle(option, [&](int, const auto& table, auto& record) { visit(table, record); });
}

} // namespace Nirax::FrameFields
