#include "datastorage/kernels/Interpolation.h"

#include "datastorage/kernels/TypedKernel.h"

namespace Nirax::DataStorage {
namespace Kernels {
namespace {

template <class W>
void interpolateBy(W weight, const Block& out, const Operand& from, const Operand& to) {
    mapSamples<W>(
        out, [weight](W a, W b) { return lerp<W>(a, b, weight); }, from, to);
}

class DataProcessing_ipol final : public WeightedKernel {
public:
    DataProcessing_ipol(ChannelType result, ChannelType a, ChannelType b) : WeightedKernel(0.5f, result, a, b) {}

    bool ForceMonotoneHint() const override { return coefficient().isZero() || coefficient().isFull(); }

private:
    int hint(Operands in) const override {
        const Operand k = coefficient();
        return k.isZero() ? sameAsInput(0) : k.isFull() ? sameAsInput(1) : TypedKernel::hint(in);
    }

    void compute(const Block& out, Operands in) const override {
        withPictureType(workingType(), [&]<class W>(W) { interpolateBy(coefficient().first<W>(), out, in[0], in[1]); });
    }
};

class DataProcessing_ipol3 final : public WeightedKernel {
public:
    DataProcessing_ipol3(ChannelType result, ChannelType a, ChannelType b, ChannelType weight)
        : WeightedKernel(1, result, a, b, weight) {}

    bool ForceMonotoneHint() const override { return coefficient().isZero() || coefficient().isFull(); }

private:
    enum Input { From, To, Weight };

    int hint(Operands in) const override {
        const Operand k = coefficient();
        if (k.isZero() || in[Weight].isZero())
            return sameAsInput(From);
        if (k.isFull() && in[Weight].isFull())
            return sameAsInput(To);
        return TypedKernel::hint(in);
    }

    void compute(const Block& out, Operands in) const override {
        const Operand k = coefficient();
        interpolate(out, in[From], in[To], in[Weight], k, weightingFor(in[Weight].asHinted(), k, out.hinted));
    }
};

/// One pixel of the mix of two colours with alphas, as type R. Each colour is premultiplied in its own type, the alphas
/// are mixed in the wider of the two, and everything else is done in W.
template <class R, class W, class A, class B>
R mixWithAlphas(A from, A fromAlpha, B to, B toAlpha, W mask, W coefficient) {
    const W weight = W(mul<W>(mask, coefficient));
    if (mask == 0 || (toAlpha == 0 && weight != fullScale<W>))
        return convert<R>(from);
    if (weight == fullScale<W> || fromAlpha == 0)
        return convert<R>(to);

    using T = Wider<A, B>;
    const Wide<W> colour = lerp<W>(convert<W>(A(mul<A>(from, fromAlpha))), convert<W>(B(mul<B>(to, toAlpha))), weight);
    const Wide<W> alpha = convert<W>(T(lerp<T>(convert<T>(fromAlpha), convert<T>(toAlpha), convert<T>(weight))));
    return convert<R>(W(roundedQuotient<W>(colour, alpha)));
}

class DataProcessing_ipol5 final : public TypedKernel {
public:
    DataProcessing_ipol5(ChannelType result, ChannelType a, ChannelType b, ChannelType weight)
        : TypedKernel(result, a, a, b, b, weight) {
        SetMasterCoeff(1);
    }

private:
    enum Input { From, FromAlpha, To, ToAlpha, Weight };

    int hint(Operands in) const override {
        if (in[Weight].isFull() && masterCoeff() == 1)
            return sameAsInput(To);
        if (in[Weight].isZero() || in[ToAlpha].isZero())
            return sameAsInput(From);
        if (in[FromAlpha].isZero())
            return sameAsInput(To);
        return isOneColour(in[From], in[To]) ? sameAsInput(From) : TypedKernel::hint(in);
    }

    bool isOneColour(const Operand& from, const Operand& to) const {
        return from.isUniform() && to.isUniform()
               && withPictureType(ArgumentType(0), [&]<class R>(R) { return from.first<R>() == to.first<R>(); });
    }

    void compute(const Block& out, Operands in) const override {
        withPictureType(out.type, [&]<class R>(R) {
            withPictureType(in[From].type, [&]<class A>(A) {
                withPictureType(in[To].type, [&]<class B>(B) {
                    if (in[Weight].type == ChannelType::Float)
                        computeIn<R, float, A, B>(out, in);
                    else
                        computeIn<R, Wider<Wider<R, U16>, Wider<A, B>>, A, B>(out, in);
                });
            });
        });
    }

    template <class R, class W, class A, class B>
    void computeIn(const Block& out, Operands in) const {
        mapReaders<R>(
            out, [k = convert<W>(masterCoeff())](auto... samples) { return mixWithAlphas<R>(samples..., k); },
            Reader<A>(in[From]), Reader<A>(in[FromAlpha]), Reader<B>(in[To]), Reader<B>(in[ToAlpha]),
            Reader<W>(in[Weight]));
    }
};

} // namespace

Weighting weightingFor(const Operand& weight, const Operand& coefficient, bool hinted) {
    return weight.isUniform()               ? Weighting::Uniform
           : hinted && coefficient.isFull() ? Weighting::Plain
                                            : Weighting::Scaled;
}

void interpolate(const Block& out, const Operand& from, const Operand& to, const Operand& weight,
                 const Operand& coefficient, Weighting weighting) {
    const ChannelType type = weighting == Weighting::Scaled ? coefficient.type : widest({from.type, to.type});
    withPictureType(type, [&]<class W>(W) {
        switch (weighting) {
        case Weighting::Scaled: {
            const W k = coefficient.first<W>();
            return mapSamples<W>(
                out, [k](W a, W b, W t) { return lerp<W>(a, b, mul<W>(t, k)); }, from, to, weight);
        }
        case Weighting::Plain:
            return mapSamples<W>(
                out, [](W a, W b, W t) { return lerp<W>(a, b, t); }, from, to, weight);
        case Weighting::Uniform: return interpolateBy(uniformWeight<W>(weight, coefficient), out, from, to);
        }
    });
}

} // namespace Kernels

using namespace Kernels;

KernelPtr GetDataProcessing_ipol(ChannelType result, ChannelType a, ChannelType b) {
    return tGetDataProcessing<DataProcessing_ipol>(result, a, b);
}

KernelPtr GetDataProcessing_ipol3(ChannelType result, ChannelType a, ChannelType b, ChannelType weight) {
    return tGetDataProcessing<DataProcessing_ipol3>(result, a, b, weight);
}

KernelPtr GetDataProcessing_ipol5(ChannelType result, ChannelType a, ChannelType b, ChannelType weight) {
    return tGetDataProcessing<DataProcessing_ipol5>(result, a, b, weight);
}

} // namespace Nirax::DataStorage
