// All settings of one rendering of the post-effects: the three effects and their order. A plain value.
#pragma once

#include "postfx/PostFrameOption.h"
#include "postfx/PostSignOption.h"
#include "postfx/PostSurfOption.h"
#include "settings/FourCharCode.h"

#include <algorithm>
#include <array>

struct PostArtOption {
    /// The entries of `order`.
    enum Effect { NoEffect = 0, Text = 1, Canvas = 2, Frame = 3 };
    using Order = std::array<int, 3>;

    static constexpr Order defaultOrder{Text, Canvas, Frame};
    /// Under which presets and hosts hold the entries of `order`.
    static constexpr std::array orderKeys{"kPA1"_key, "kPA2"_key, "kPA3"_key};
    /// The opacities of the signature and of the frame's strokes share a key, and the frame is written last. So the
    /// signature's is written once more under this one, which holds where it is present.
    static constexpr Nirax::FourCharCode signOpacityKey = "kPAo"_key;

    /// Whether each effect has one step.
    static bool isValid(const Order& order) { return std::ranges::is_permutation(order, defaultOrder); }

    int appliedCount() const { return sign.isApply + surf.isApply + frame.isApply; }
    /// The state of an option that has never been rendered: all is off, empty or zero.
    void clear();

    /// Whether both render the same picture.
    bool operator==(const PostArtOption& other) const;

    Order order = defaultOrder;
    PostSignOption sign;
    PostSurfOption surf;
    PostFrameOption frame;
};
