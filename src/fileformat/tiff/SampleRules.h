// How a stored sample becomes a sample of a plane, for each of the row views. A rule gives the sample's raw value, adds
// it to the running sum of horizontal differencing, and converts a raw value or a sum into a sample or a palette index.
// Lab's signed axes are shifted inside the conversion, since the place for that differs. Nothing here keeps state.
#pragma once

#include "base/Samples.h"
#include "fileformat/RowViews.h"
#include "fileformat/tiff/SampleLayout.h"

#include <cmath>
#include <limits>
#include <type_traits>
#include <utility>

namespace Nirax::Document::FileFormat {

/// Up to 8 bits widen to 8, up to 16 to 16, both rounding down; more become floats. Signed samples count as unsigned.
template <class View>
struct IntegerSamples {
    static constexpr unsigned bits = View::bits;
    using Element = typename View::Element;
    using Target = std::conditional_t<(bits <= 8), quint8, std::conditional_t<(bits <= 16), quint16, float>>;
    using Raw = std::conditional_t<(bits <= 32), quint32, quint64>;
    static constexpr Raw maxValue = ~Raw(0) >> (8 * sizeof(Raw) - bits);

    static Raw raw(const void* row, std::size_t i) { return View(row)[i]; }
    static Raw accumulate(Raw sum, const void* row, std::size_t i) { return (sum + raw(row, i)) & maxValue; }
    static std::size_t toIndex(Raw value) { return quint16(value); }

    static Target toTarget(Raw value, bool labAxis, const SampleRoute&) {
        if constexpr (std::is_integral_v<Target>) {
            constexpr Raw full = DataStorage::fullScale<Target>;
            const Raw widened = full == maxValue ? value : value * full / maxValue;
            return Target(labAxis ? widened ^ (full / 2 + 1) : widened);
        } else {
            return float(labAxis ? value ^ (maxValue / 2 + 1) : value) / float(maxValue);
        }
    }
};

/// Values are brought from the route's range to 0..1, and limited to that. A NaN of 32 or 64 bits passes; the narrow
/// formats have none. A double keeps its precision up to the palette index, and sums of differences are floats.
template <class View>
struct RealSamples {
    static constexpr unsigned bits = View::bits;
    using Element = typename View::Element;
    using Target = float;
    using Raw = std::conditional_t<(bits == 64), double, float>;

    static Raw raw(const void* row, std::size_t i) { return Raw(decoded(row, i)); }
    static Raw accumulate(Raw sum, const void* row, std::size_t i) { return Raw(float(sum + decoded(row, i))); }

    /// Truncated toward zero to a signed 32-bit number, whose low 16 bits are the index: -1 names the last entry. A
    /// value whose whole part lies outside that range, an infinity and NaN name entry 0.
    static std::size_t toIndex(Raw value) {
        const auto wide = double(value); // Exact, and the bounds below are exact in it.
        if (!(wide > -0x1p31 - 1 && wide < 0x1p31))
            return 0;
        return quint16(qint32(wide));
    }

    static float toTarget(Raw raw, bool labAxis, const SampleRoute& route) {
        const auto value = float(raw);
        const float shifted = (value - route.low) * route.scale + (labAxis ? 0.5f : 0.0f);
        if (shifted >= 0 && shifted <= 1) [[likely]]
            return shifted;
        if (shifted < 0 || shifted > 1)
            *route.clipped = true;
        return shifted < 0 ? 0.0f : shifted > 1 ? 1.0f : shifted;
    }

private:
    static auto decoded(const void* row, std::size_t i) {
        const auto value = View(row)[i];
        if constexpr (bits == 16)
            return std::isfinite(value) ? value : beyondLargestHalf(WholeRow<quint16>(row)[i]);
        else if constexpr (bits == 24)
            return value - 0x1p-63f; // What all bits clear stand for.
        else
            return value;
    }

    /// The highest exponent is read like any other.
    static float beyondLargestHalf(quint16 word) {
        const float magnitude = 0x1p16f * (1 + float(word & 0x3FF) / 1024);
        return word >> 15 ? -magnitude : magnitude;
    }
};

/// The rules of a row view: those of real numbers for the views that give floats.
template <class View>
using SamplesOf = std::conditional_t<std::is_floating_point_v<decltype(std::declval<const View&>()[0])>,
                                     RealSamples<View>, IntegerSamples<View>>;

template <class... Views>
struct ViewList {};

/// The views of the stored layouts, in the order of SampleLayout::all(). A float view stands before the integer one of
/// its width, which a directory of float samples would also match.
using LayoutViews =
    ViewList<LoadArrayFloat16, LoadArrayFloat24, LoadArrayFloat, LoadArrayDbl, LoadArray1pixel, LoadArray2pixel,
             LoadArray3pixel, LoadArray4pixel, LoadArray5pixel, LoadArray6pixel, LoadArray7pixel, LoadArray8,
             LoadArray9pixel, LoadArray10pixel, LoadArray11pixel, LoadArray12pixel, LoadArray13pixel, LoadArray14pixel,
             LoadArray15pixel, LoadArray16, LoadArray24, LoadArray32, LoadArray64>;

template <class View, class... Views>
constexpr std::size_t indexIn(ViewList<Views...>) {
    std::size_t index = 0;
    (void)((std::is_same_v<View, Views> || (++index, false)) || ...);
    return index;
}

/// The layout that `View` reads.
template <class View>
const SampleLayout& layoutOfView() {
    return SampleLayout::all()[indexIn<View>(LayoutViews{})];
}

template <class... Views>
void withViewIn(ViewList<Views...>, const SampleLayout& layout, auto call) {
    std::size_t index = 0;
    (void)((&layout == &SampleLayout::all()[index++] && (call.template operator()<Views>(), true)) || ...);
}

/// Calls `call.template operator()<View>()` with the view of `layout`.
void withViewOf(const SampleLayout& layout, auto call) {
    withViewIn(LayoutViews{}, layout, call);
}

} // namespace Nirax::Document::FileFormat
