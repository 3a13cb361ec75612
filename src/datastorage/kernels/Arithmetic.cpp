// The kernels of plain arithmetic: complement, minimum, maximum, products, sums and differences.

#include "datastorage/kernels/TypedKernel.h"

namespace Nirax::DataStorage {
namespace {

using namespace Kernels;

/// A kernel that applies Formula::of<W>() to two inputs in their working type.
template <class Formula>
class BinaryKernel : public TypedKernel {
    using TypedKernel::TypedKernel;

    void compute(const Block& out, Operands in) const final {
        withPictureType(workingType(), [&]<class W>(W) {
            mapSamples<W>(
                out, [](W a, W b) { return Formula::template of<W>(a, b); }, in[0], in[1]);
        });
    }
};

/// A kernel whose result is any input that is uniformly at one extreme, whatever the others hold.
template <class Base, bool (Operand::*isExtreme)() const>
class Absorbing : public Base {
    using Base::Base;

    int hint(TypedKernel::Operands in) const final {
        const auto found = std::ranges::find_if(in, isExtreme);
        return found != in.end() ? sameAsInput(int(found - in.begin())) : TypedKernel::hint(in);
    }
};

class DataProcessing_invert final : public TypedKernel {
    using TypedKernel::TypedKernel;

    void compute(const Block& out, Operands in) const override {
        withPictureType(workingType(), [&]<class W>(W) {
            mapSamples<W>(
                out, [](W a) { return complement(a); }, in[0]);
        });
    }
};

// Where a comparison fails on a NaN, both take the first input.
struct Minimum {
    template <class W>
    static W of(W a, W b) {
        return b < a ? b : a;
    }
};

struct Maximum {
    template <class W>
    static W of(W a, W b) {
        return b > a ? b : a;
    }
};

struct Product {
    template <class W>
    static Wide<W> of(W a, W b) {
        return mul<W>(a, b);
    }
};

struct WrappingSum {
    template <class W>
    static W of(W a, W b) {
        return W(a + b);
    }
};

struct WrappingDifference {
    template <class W>
    static W of(W a, W b) {
        return W(a - b);
    }
};

struct SaturatedDifference {
    template <class W>
    static W of(W a, W b) {
        if constexpr (std::is_integral_v<W>)
            return W(a - std::min(a, b));
        else
            return clampUnitBranchFree(a - b);
    }
};

class TripleProduct : public TypedKernel {
    using TypedKernel::TypedKernel;

    void compute(const Block& out, Operands in) const final {
        withPictureType(workingType(), [&]<class W>(W) {
            mapSamples<W>(
                out, [](W a, W b, W c) { return mul<W>(a, b, c); }, in[0], in[1], in[2]);
        });
    }
};

class DataProcessing_invert_mul final : public TypedKernel {
    using TypedKernel::TypedKernel;

    int hint(Operands in) const override {
        if (in[0].isZero() || in[1].isZero())
            return sameAsInput(0);
        return in[1].isFull() ? Hint::Uniform : TypedKernel::hint(in);
    }

    void compute(const Block& out, Operands in) const override {
        withPictureType(workingType(), [&]<class W>(W) {
            mapSamples<W>(
                out, [](W a, W b) { return mul<W>(a, b); }, in[0], in[1].invertedIf(true));
        });
    }
};

class DataProcessing_add final : public BinaryKernel<WrappingSum> {
    using BinaryKernel::BinaryKernel;

    int hint(Operands in) const override {
        return in[0].isZero() ? sameAsInput(1) : in[1].isZero() ? sameAsInput(0) : TypedKernel::hint(in);
    }
};

class DataProcessing_add_sat final : public WeightedKernel {
public:
    DataProcessing_add_sat(ChannelType result, ChannelType a, ChannelType b) : WeightedKernel(1, result, a, b) {}

    // Below a full coefficient every piece is asked about, so that a zero coefficient copies the first input.
    bool ForceMonotoneHint() const override { return coefficient().first<float>() < 1; }

private:
    enum class Sum { Plain, ScaledSecondAlone, Scaled };

    int hint(Operands in) const override {
        const Operand k = coefficient();
        if (k.isFull() && in[0].isZero())
            return sameAsInput(1);
        if (k.isZero() || in[1].isZero())
            return sameAsInput(0);
        return TypedKernel::hint(in);
    }

    /// A first input whose tile is one value of zero leaves the scaled second one, which is not limited. A block whose
    /// first samples merely happen to be zero takes the general sum.
    Sum sumOf(Operands in) const {
        if (coefficient().isFull())
            return Sum::Plain;
        return in[0].asHinted().isZero() ? Sum::ScaledSecondAlone : Sum::Scaled;
    }

    void compute(const Block& out, Operands in) const override {
        withPictureType(workingType(), [&]<class W>(W) {
            const W k = coefficient().first<W>();
            switch (sumOf(in)) {
            case Sum::Plain:
                return mapSamples<W>(
                    out, [](W a, W b) { return saturate<W>(a + b); }, in[0], in[1]);
            case Sum::ScaledSecondAlone:
                return mapSamples<W>(
                    out, [k](W b) { return mul<W>(b, k); }, in[1]);
            case Sum::Scaled:
                return mapSamples<W>(
                    out, [k](W a, W b) { return saturate<W>(mul<W>(b, k) + a); }, in[0], in[1]);
            }
        });
    }
};

template <class Formula>
class Subtraction final : public BinaryKernel<Formula> {
    using BinaryKernel<Formula>::BinaryKernel;

    int hint(TypedKernel::Operands in) const override {
        return in[1].isZero() ? sameAsInput(0) : TypedKernel::hint(in);
    }
};

using DataProcessing_min = Absorbing<BinaryKernel<Minimum>, &Operand::isZero>;
using DataProcessing_max = Absorbing<BinaryKernel<Maximum>, &Operand::isFull>;
using DataProcessing_mul = Absorbing<BinaryKernel<Product>, &Operand::isZero>;
using DataProcessing_mul3 = Absorbing<TripleProduct, &Operand::isZero>;
using DataProcessing_sub = Subtraction<WrappingDifference>;
using DataProcessing_sub_sat = Subtraction<SaturatedDifference>;

} // namespace

KernelPtr GetDataProcessing_invert(ChannelType result, ChannelType a) {
    return tGetDataProcessing<DataProcessing_invert>(result, a);
}

KernelPtr GetDataProcessing_mul(ChannelType result, ChannelType a, ChannelType b, ChannelType c) {
    return tGetDataProcessing<DataProcessing_mul3>(result, a, b, c);
}

KernelPtr GetDataProcessing_mul(ChannelType result, ChannelType a, ChannelType b) {
    return tGetDataProcessing<DataProcessing_mul>(result, a, b);
}

KernelPtr GetDataProcessing_invert_mul(ChannelType result, ChannelType a, ChannelType b) {
    return tGetDataProcessing<DataProcessing_invert_mul>(result, a, b);
}

KernelPtr GetDataProcessing_min(ChannelType result, ChannelType a, ChannelType b) {
    return tGetDataProcessing<DataProcessing_min>(result, a, b);
}

KernelPtr GetDataProcessing_max(ChannelType result, ChannelType a, ChannelType b) {
    return tGetDataProcessing<DataProcessing_max>(result, a, b);
}

KernelPtr GetDataProcessing_add(ChannelType result, ChannelType a, ChannelType b) {
    return tGetDataProcessing<DataProcessing_add>(result, a, b);
}

KernelPtr GetDataProcessing_add_sat(ChannelType result, ChannelType a, ChannelType b) {
    return tGetDataProcessing<DataProcessing_add_sat>(result, a, b);
}

KernelPtr GetDataProcessing_sub(ChannelType result, ChannelType a, ChannelType b) {
    return tGetDataProcessing<DataProcessing_sub>(result, a, b);
}

KernelPtr GetDataProcessing_sub_sat(ChannelType result, ChannelType a, ChannelType b) {
    return tGetDataProcessing<DataProcessing_sub_sat>(result, a, b);
}

} // namespace Nirax::DataStorage
