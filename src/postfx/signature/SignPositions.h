// The thirteen places of a signature, for the renderer and for the tab's nine buttons. Constant.
#pragma once

#include "base/Geometry.h"
#include "postfx/PostSignOption.h"

namespace Nirax {

struct SignPosition {
    enum class Turn { None, Clockwise, CounterClockwise };

    constexpr bool isCorner() const { return align != PostSignOption::AlignCenter; }
    constexpr bool isUpright() const { return turn != Turn::None; }

    /// Where a block lands in an image.
    constexpr IPoint origin(ISize block, ISize image) const {
        const auto offset = [](int third, int part, int whole) {
            return third == 0 ? 0 : third == 1 ? whole / 2 - part / 2 : whole - part;
        };
        return {offset(cell.x, block.width, image.width), offset(cell.y, block.height, image.height)};
    }

    PostSignOption::Side side;
    PostSignOption::Align align;
    IPoint cell;            ///< Column and row in a grid of three by three.
    Turn turn = Turn::None; ///< Of a text; pictures are never turned.
};

/// A corner comes twice: first as an end of the top or the bottom, then as one of the left or the right side.
inline constexpr SignPosition signPositions[] = {
    {PostSignOption::TopSide, PostSignOption::AlignLeft, {0, 0}},
    {PostSignOption::TopSide, PostSignOption::AlignRight, {2, 0}},
    {PostSignOption::TopSide, PostSignOption::AlignCenter, {1, 0}},
    {PostSignOption::BottomSide, PostSignOption::AlignLeft, {0, 2}},
    {PostSignOption::BottomSide, PostSignOption::AlignRight, {2, 2}},
    {PostSignOption::BottomSide, PostSignOption::AlignCenter, {1, 2}},
    {PostSignOption::LeftSide, PostSignOption::AlignLeft, {0, 0}, SignPosition::Turn::Clockwise},
    {PostSignOption::LeftSide, PostSignOption::AlignRight, {0, 2}, SignPosition::Turn::Clockwise},
    {PostSignOption::LeftSide, PostSignOption::AlignCenter, {0, 1}, SignPosition::Turn::Clockwise},
    {PostSignOption::RightSide, PostSignOption::AlignLeft, {2, 2}, SignPosition::Turn::CounterClockwise},
    {PostSignOption::RightSide, PostSignOption::AlignRight, {2, 0}, SignPosition::Turn::CounterClockwise},
    {PostSignOption::RightSide, PostSignOption::AlignCenter, {2, 1}, SignPosition::Turn::CounterClockwise},
    {PostSignOption::InnerSide, PostSignOption::AlignCenter, {1, 1}},
};

/// The first position that passes the test, or null.
constexpr const SignPosition* findSignPosition(auto test) {
    const auto found = std::ranges::find_if(signPositions, test);
    return found == std::end(signPositions) ? nullptr : found;
}

} // namespace Nirax
