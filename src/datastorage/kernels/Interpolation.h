// Mixing two channels by a weight channel times a coefficient. The Normal blend mode is this over an opaque background.
#pragma once

#include "datastorage/kernels/Runs.h"

namespace Nirax::DataStorage::Kernels {

/// How the weights of a block are formed. Each way rounds in its own manner.
enum class Weighting {
    Scaled,  // every sample times the coefficient
    Plain,   // the samples as they are: the coefficient is full
    Uniform, // the first sample times the coefficient
};

/// The cheapest way for what a hint is told of the weight. A full coefficient drops the product only where the hint was
/// asked: a Do that no hint chose a path for runs the general one.
Weighting weightingFor(const Operand& weight, const Operand& coefficient, bool hinted);

/// The first weight times the coefficient, multiplied in the coefficient's type and then converted.
template <class T, Zero zero = Zero::Positive>
T uniformWeight(const Operand& weight, const Operand& coefficient) {
    return withPictureType(coefficient.type, [&]<class W>(W) {
        return convert<T>(W(mul<W, zero>(weight.first<W>(), coefficient.first<W>())));
    });
}

/// Works in the wider type of `from` and `to`; with scaled weights, in the coefficient's.
void interpolate(const Block& out, const Operand& from, const Operand& to, const Operand& weight,
                 const Operand& coefficient, Weighting weighting);

} // namespace Nirax::DataStorage::Kernels
