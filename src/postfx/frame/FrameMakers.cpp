#include "postfx/frame/FrameMakers.h"

#include "base/Rounding.h"

namespace Nirax {

int pictureBorderWidth(ISize size, int percent) {
    return roundTo(float(std::min(size.width, size.height)) * 0.25f * (float(percent) / 100));
}

int matMeasure(ISize size, int percent) {
    return roundTo(float(percent) / 100 * float(std::min(size.width, size.height)) / 3);
}

int shareOfThird(ISize size, int percent) {
    return roundTo(float(percent) / 100 * (float(std::min(size.width, size.height)) / 3));
}

} // namespace Nirax
