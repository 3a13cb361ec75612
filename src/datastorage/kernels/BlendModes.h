// The blend modes. Each gives the colour of the composite, premultiplied by its alpha:
//
//     (1 - as) ab Cb  +  (1 - ab) as Cs  +  ab as B(Cb, Cs)
//
// The modes round this sum in different places, so one generic B would not give the same bits. Mind also the direction
// of each comparison, which decides where a NaN goes.
#pragma once

#include "datastorage/kernels/Compositing.h"

namespace Nirax::DataStorage::Kernels {

/// The first two terms: what each layer gives where the other does not cover it.
template <class W>
Wide<W> outsideOverlap(const Layers<W>& p) {
    return descale<W>(p.backPart * (full<W> - p.sourceAlpha) + p.sourcePart * (full<W> - p.backAlpha));
}

/// The whole sum for a value of B. In 8 bits it is made from exact triple products, not from the premultiplied colours.
template <class W>
Wide<W> withBlended(const Layers<W>& p, Wide<W> blended) {
    const Wide<W> inside = mul<W>(blended, p.backAlpha, p.sourceAlpha);
    if constexpr (std::is_same_v<W, U8>)
        return descaleTriple(p.back * p.backAlpha * (full<W> - p.sourceAlpha)
                             + p.source * p.sourceAlpha * (full<W> - p.backAlpha))
               + inside;
    else
        return outsideOverlap(p) + inside;
}

/// The sum for the colour that `choose` picks. Above 8 bits it compares the colours as weighted by both alphas.
template <class W>
Wide<W> withChosen(const Layers<W>& p, auto choose) {
    if constexpr (std::is_same_v<W, U8>)
        return withBlended(p, choose(p.back, p.source));
    else
        return outsideOverlap(p) + choose(mul<W>(p.backPart, p.sourceAlpha), mul<W>(p.sourcePart, p.backAlpha));
}

/// The sum for twice Multiply or twice Screen. In integers the latter's term can be -1; it wraps around, and back.
template <class W>
Wide<W> withContrast(const Layers<W>& p, bool darken) {
    const Wide<W> multiplied = 2 * mul<W>(p.backPart, p.sourcePart);
    const Wide<W> screened = p.overlap - 2 * mul<W>(p.backAlpha - p.backPart, p.sourceAlpha - p.sourcePart);
    return outsideOverlap(p) + (darken ? multiplied : screened);
}

struct internalFuncDarken {
    template <class W>
    static Wide<W> blend(const Layers<W>& p) {
        return withChosen(p, [](Wide<W> back, Wide<W> source) { return source < back ? source : back; });
    }
};

struct internalFuncLighten {
    template <class W>
    static Wide<W> blend(const Layers<W>& p) {
        return withChosen(p, [](Wide<W> back, Wide<W> source) { return source > back ? source : back; });
    }
};

/// Cb Cs.
struct internalFuncMultiply {
    template <class W>
    static Wide<W> blend(const Layers<W>& p) {
        return outsideOverlap(p) + mul<W>(p.backPart, p.sourcePart);
    }
};

/// Cb + Cs - Cb Cs, for which the sum collapses to the same formula on the premultiplied colours.
struct internalFuncScreen {
    template <class W>
    static Wide<W> blend(const Layers<W>& p) {
        return unite<W>(p.backPart, p.sourcePart);
    }
};

/// 1 - min(1, (1 - Cb) / Cs). Under a black source only white stays.
struct internalFuncColorBurn {
    template <class W>
    static Wide<W> blend(const Layers<W>& p) {
        if (p.sourcePart == 0)
            return mul<W>(p.backPart, full<W> - p.sourceAlpha) + (p.backPart == p.backAlpha ? p.overlap : 0);
        return (outsideOverlap(p) + p.overlap) - mul<W>(p.overlap, roundedQuotient<W>(full<W> - p.back, p.source));
    }
};

/// min(1, Cb / (1 - Cs)). Under a white source only black stays.
struct internalFuncColorDodge {
    template <class W>
    static Wide<W> blend(const Layers<W>& p) {
        if (p.sourceAlpha > p.sourcePart)
            return outsideOverlap(p)
                   + mul<W>(p.backAlpha, p.sourceAlpha, roundedQuotient<W>(p.back, full<W> - p.source));
        return p.backPart != 0 ? outsideOverlap(p) + p.overlap : mul<W>(p.sourcePart, full<W> - p.backAlpha);
    }
};

/// min(1, Cb + Cs).
struct internalFuncPlus {
    template <class W>
    static Wide<W> blend(const Layers<W>& p) {
        return withBlended(p, saturate<W>(p.back + p.source));
    }
};

/// Cb + Cs; only the whole sum is limited.
struct internalFuncPlusNoclip {
    template <class W>
    static Wide<W> blend(const Layers<W>& p) {
        return saturate<W>(p.backPart + p.sourcePart);
    }
};

/// Multiplies where the background is dark, and screens where it is light.
struct internalFuncOverlay {
    template <class W>
    static Wide<W> blend(const Layers<W>& p) {
        return withContrast(p, 2 * p.backPart <= p.backAlpha);
    }
};

/// Multiplies where the source is dark, and screens where it is light.
struct internalFuncHardLight {
    template <class W>
    static Wide<W> blend(const Layers<W>& p) {
        return withContrast(p, 2 * p.sourcePart <= p.sourceAlpha);
    }
};

/// A dark source moves Cb towards its square, a light one towards its root (a cubic below 1/4). Always in float.
struct internalFuncSoftLight {
    static float blend(const Layers<float>& p) { return outsideOverlap(p) + insideOverlap(p); }

    template <std::integral W>
    static Wide<W> blend(const Layers<W>& p) {
        const auto real = [](Wide<W> value) { return convert<float>(W(value)); };
        return convert<W>(blend(Layers<float>{real(p.back), real(p.backAlpha), real(p.source), real(p.sourceAlpha)}));
    }

private:
    static float insideOverlap(const Layers<float>& p) {
        const float x = p.back, light = 2 * p.sourcePart - p.sourceAlpha;
        if (p.sourceAlpha >= 2 * p.sourcePart)
            return ((1 - x) * light + p.sourceAlpha) * p.backPart;
        const float lift = p.backAlpha >= 4 * p.backPart ? 7 * x + (x - 1) * ((4 * x + 1) * (4 * x)) : std::sqrt(x) - x;
        return p.backPart * p.sourceAlpha + lift * (light * p.backAlpha);
    }
};

/// |Cb - Cs|.
struct internalFuncDifference {
    template <class W>
    static Wide<W> blend(const Layers<W>& p) {
        return withBlended(p, p.back > p.source ? p.back - p.source : p.source - p.back);
    }
};

/// Cb + Cs - 2 Cb Cs.
struct internalFuncExclusion {
    template <class W>
    static Wide<W> blend(const Layers<W>& p) {
        return withBlended(p, p.back + p.source - 2 * mul<W>(p.back, p.source));
    }
};

/// max(0, Cb - Cs).
struct internalFuncSubtract {
    template <class W>
    static Wide<W> blend(const Layers<W>& p) {
        return withBlended(p, p.back > p.source ? p.back - p.source : 0);
    }
};

/// min(1, Cb / Cs); 0 / 0 is 1.
struct internalFuncDivide {
    template <class W>
    static Wide<W> blend(const Layers<W>& p) {
        return withBlended(p, limitedQuotient<W>(p.back, p.source));
    }
};

} // namespace Nirax::DataStorage::Kernels
