// The signature's keys, defaults and ranges, which serve presets, the host exchange, the tab and the limits of
// rendering. Constant.
#pragma once

#include "postfx/signature/PostSignPlugin.h"
#include "settings/OptionTable.h"

namespace Nirax::SignFields {

using Font = PostSignOption::FontOption;
using Text = PostSignOption::TextOption;
using Image = PostSignOption::ImageOption;

inline constexpr int longestText = 200;

inline constexpr BoolField isApply{"kSap"_key, &SignValues::isApply, false};
inline constexpr IntField opacity{"kSOp"_key, &SignValues::opacity, 100, {1, 100}};
inline constexpr StringField<Font> family{"kSFa"_key, &Font::family, "Arial"};
inline constexpr BoolField bold{"kSBo"_key, &Font::bold, false};
inline constexpr BoolField italic{"kSIt"_key, &Font::italic, false};
inline constexpr BoolField underline{"kSUl"_key, &Font::underline, false};
inline constexpr IntField size{"kSpS"_key, &Font::size, 32, {4, 400}};
inline constexpr IntField stretch{"kSSr"_key, &Font::stretch, 100, {50, 200}};
inline constexpr IntField side{"kSAS"_key, &SignValues::side, PostSignOption::BottomSide};
inline constexpr IntField align{"kSAT"_key, &SignValues::align, PostSignOption::AlignRight};
inline constexpr TextField color{"kSTC"_key, &Text::color, "RGB(0/0/0)", &PostSignOption::StrToColor,
                                 &PostSignOption::ColorToStr};
inline constexpr TextField outlineColor{"kSGC"_key, &Text::outlineColor, "RGB(255/255/255)",
                                        &PostSignOption::StrToColor, &PostSignOption::ColorToStr};
inline constexpr StringField<Text> body{"kSTB"_key, &Text::body};
inline constexpr BoolField isOutline{"kSiG"_key, &Text::isOutline, true};
inline constexpr IntField outlineSize{"kSGS"_key, &Text::outlineSize, 5, {0, 10}};
inline constexpr BoolField isImage{"kSUI"_key, &SignValues::isImage, false};
inline constexpr IntField scale{"kSIs"_key, &Image::scale, 100, {10, 400}};
inline constexpr BoolField grayscale{"kSIg"_key, &Image::grayscale, false};
inline constexpr StringField<Image> url{"kSIF"_key, &Image::url};

inline constexpr OptionTable inPreset{isApply,     opacity, family, bold,      italic,       underline, size,
                                      stretch,     side,    align,  color,     outlineColor, body,      isOutline,
                                      outlineSize, isImage, scale,  grayscale, url};

} // namespace Nirax::SignFields
