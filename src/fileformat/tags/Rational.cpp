#include "fileformat/tags/Rational.h"

#include "base/Rounding.h"

#include <cmath>
#include <numeric>
#include <utility>

namespace Nirax::Document::FileFormat {

// Each round adds the unit fraction nearest to what is still missing.
template <std::floating_point F>
Rational FloatToRational(F value) {
    const float tolerance = std::abs(float(value / 1000000));
    Rational best(truncateTo<qint32>(value), 1);
    for (F missing = value - F(best); std::abs(float(missing)) > tolerance; missing = value - F(best)) {
        const qint64 unit = roundTo<qint64>(1 / missing);
        if (unit == 0 || !std::in_range<qint32>(unit))
            break;
        const qint64 numerator = best.numerator * std::abs(unit) + (unit > 0 ? best.denominator : -best.denominator);
        const qint64 denominator = best.denominator * std::abs(unit);
        const qint64 divisor = std::gcd(numerator, denominator);
        if (!std::in_range<qint32>(numerator / divisor) || !std::in_range<qint32>(denominator / divisor))
            break;
        best = Rational(qint32(numerator / divisor), qint32(denominator / divisor));
    }
    return best;
}

template Rational FloatToRational(float);
template Rational FloatToRational(double);

} // namespace Nirax::Document::FileFormat
