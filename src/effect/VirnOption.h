// The complete parameter set of the Virn effect, and the table of its keys, defaults and ranges. A plain value.
#pragma once

#include "settings/OptionTable.h"

#include <QColor>

/// The fields of one of the two filter stages.
struct VirnStageOption {
    bool invert; ///< Lines are traced by minima instead of maxima.
    int sigma;   ///< Scale of the sharpening.
    int amount;  ///< Gain of the sharpening.
    int level;   ///< How much of the dark end (inverted: the light end) is cut off.
    int radius;  ///< Scale of the directional filter.
    int detail;  ///< Gain of the fine sharpening that follows it.

    bool operator==(const VirnStageOption&) const = default;
};

struct VirnOption {
    /// The defaults of `virnOptionFields`.
    VirnOption();

    VirnStageOption stage1() const { return {invert1, sigma1, amount1, level1, radius1, detail1}; }
    VirnStageOption stage2() const { return {invert2, sigma2, amount2, level2, radius2, detail2}; }

    /// Whether both render the same picture: the details of a colourising or noise that is off do not count.
    bool operator==(const VirnOption& other) const;

    /// "RGB(red/green/blue)". A text of another form gives transparent black.
    static QString ColorToStr(const QColor& color);
    static QColor StrToColor(const QString& text);

    bool invert1;
    int sigma1;
    int amount1;
    int level1;
    int radius1;
    int detail1;

    bool invert2;
    int sigma2;
    int amount2;
    int level2;
    int radius2;
    int detail2;

    int brightness;
    int contrast;
    int saturation;

    int colorizeAmount;
    QColor colorizeColor;
    bool colorizeOn;

    int lightHueShift;
    int darkHueShift;
    int hueShift;

    int noiseAmount;
    int noiseSmooth;
    int noiseAngle;
};

/// Serves presets (readPreset, writePreset), the controls (rangeOf) and the host exchange.
inline constexpr Nirax::OptionTable virnOptionFields{
    Nirax::BoolField{"kAOI"_key, &VirnOption::invert1, false},
    Nirax::IntField{"kAOS"_key, &VirnOption::sigma1, 30, {1, 100}},
    Nirax::IntField{"kAOA"_key, &VirnOption::amount1, 15, {0, 100}},
    Nirax::IntField{"kAOL"_key, &VirnOption::level1, 30, {0, 100}},
    Nirax::IntField{"kAOR"_key, &VirnOption::radius1, 10, {2, 25}},
    Nirax::IntField{"kAOd"_key, &VirnOption::detail1, 0, {0, 100}},
    Nirax::BoolField{"kATI"_key, &VirnOption::invert2, false},
    Nirax::IntField{"kATS"_key, &VirnOption::sigma2, 30, {1, 100}},
    Nirax::IntField{"kATA"_key, &VirnOption::amount2, 15, {0, 100}},
    Nirax::IntField{"kATL"_key, &VirnOption::level2, 30, {0, 100}},
    Nirax::IntField{"kATR"_key, &VirnOption::radius2, 10, {2, 25}},
    Nirax::IntField{"kATd"_key, &VirnOption::detail2, 0, {0, 100}},
    Nirax::IntField{"kABr"_key, &VirnOption::brightness, 0, {-100, 100}},
    Nirax::IntField{"kACn"_key, &VirnOption::contrast, 0, {-100, 100}},
    Nirax::IntField{"kASt"_key, &VirnOption::saturation, 0, {-100, 100}},
    Nirax::IntField{"kACz"_key, &VirnOption::colorizeAmount, 50, {1, 100}},
    Nirax::TextField{"kACv"_key, &VirnOption::colorizeColor, "RGB(255/255/0)", VirnOption::StrToColor,
                     VirnOption::ColorToStr, Nirax::HostText::EightBit},
    Nirax::BoolField{"kACi"_key, &VirnOption::colorizeOn, false},
    Nirax::IntField{"kAWS"_key, &VirnOption::lightHueShift, 0, {-180, 180}},
    Nirax::IntField{"kABS"_key, &VirnOption::darkHueShift, 0, {-180, 180}},
    Nirax::IntField{"kASH"_key, &VirnOption::hueShift, 0, {-180, 180}},
    Nirax::IntField{"kANA"_key, &VirnOption::noiseAmount, 0, {0, 100}},
    Nirax::IntField{"kANS"_key, &VirnOption::noiseSmooth, 20, {0, 100}},
    Nirax::IntField{"kANG"_key, &VirnOption::noiseAngle, 45, {-90, 90}},
};
