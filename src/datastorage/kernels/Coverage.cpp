// The kernels that make or obey a coverage: the union of alphas, the dissolve, and the copies through a mask.

#include "datastorage/kernels/TypedKernel.h"

namespace Nirax::DataStorage {
namespace {

using namespace Kernels;

class DataProcessing_alpha_blend final : public WeightedKernel {
public:
    DataProcessing_alpha_blend(ChannelType result, ChannelType a, ChannelType b) : WeightedKernel(1, result, a, b) {}

    bool ForceMonotoneHint() const override { return coefficient().isZero() || coefficient().isFull(); }

private:
    enum Input { Under, Over };
    // The union is taken in 16 bits at least. So is the general path's product with the coefficient, but the shortcuts
    // take it in the working type: 8-bit results may differ by one step. A float keeps the sign of a zero.
    enum class Path { General, UniformOver, FullCoefficient, NothingUnder };

    int hint(Operands in) const override {
        const Operand k = coefficient(), &under = in[Under], &over = in[Over];
        if (k.isZero() || under.isFull())
            return sameAsInput(Under);
        if (under.isZero() && over.isUniform() && survivesScaling(over))
            return sameAsInput(Over);
        if (!under.isZero() && over.isZero())
            return sameAsInput(Under);
        if (!under.isZero() && over.isFull() && k.isFull())
            return sameAsInput(Over);
        return TypedKernel::hint(in);
    }

    /// The tiles that the driver reports as one value decide the path, as they decided the hint.
    Path pathOf(Operands in) const {
        if (in[Under].asHinted().isZero())
            return Path::NothingUnder;
        if (!in[Over].asHinted().isUniform())
            return coefficient().isFull() ? Path::FullCoefficient : Path::General;
        return Path::UniformOver;
    }

    template <class W>
    W scaled(const Operand& value) const {
        return W(mul<W, Zero::Signed>(coefficient().first<W>(), value.first<W>()));
    }

    bool survivesScaling(const Operand& value) const {
        return withPictureType(workingType(), [&]<class W>(W) {
            return withPictureType(value.type,
                                   [&]<class T>(T) { return convert<T>(scaled<W>(value)) == value.first<T>(); });
        });
    }

    void compute(const Block& out, Operands in) const override {
        withPictureType(workingType(), [&]<class W>(W) { computeIn<W>(out, in[Under], in[Over], pathOf(in)); });
    }

    template <class W, class U = Wider<W, U16>>
    void computeIn(const Block& out, const Operand& under, const Operand& over, Path path) const {
        switch (path) {
        case Path::General: {
            const U k = coefficient().first<U>();
            return mapSamples<U>(
                out, [k](U a, U b) { return unite<U, Zero::Signed>(a, mul<U, Zero::Signed>(b, k)); }, under, over);
        }
        case Path::UniformOver: {
            const U b = convert<U>(scaled<W>(over));
            return mapSamples<U>(
                out, [b](U a) { return unite<U, Zero::Signed>(a, b); }, under);
        }
        case Path::FullCoefficient:
            return mapSamples<U>(
                out, [](U a, U b) { return unite<U, Zero::Signed>(a, b); }, under, over);
        case Path::NothingUnder: {
            const W k = coefficient().first<W>();
            return mapSamples<W>(
                out, [k](W b) { return mul<W, Zero::Signed>(k, b); }, over);
        }
        }
    }
};

class DataProcessing_alpha_dissolve final : public WeightedKernel {
public:
    DataProcessing_alpha_dissolve(ChannelType result, ChannelType a, int seed)
        : WeightedKernel(0, result, a), m_seed(seed) {}

    bool ForceMonotoneHint() const override { return coefficient().isZero(); }

private:
    int hint(Operands in) const override {
        if (in[0].isZero() || (in[0].isFull() && coefficient().isFull()))
            return sameAsInput(0);
        return coefficient().isZero() ? Hint::Uniform : Hint::Compute;
    }

    void compute(const Block& out, Operands in) const override {
        withPictureType(workingType(), [&]<class W>(W) {
            const W k = coefficient().first<W>();
            Reader<W> reader(in[0]);
            out.forEachRun([&](const Run& run) {
                const W* alpha = reader(run);
                RunBuffer<U8> covered;
                for (int i = 0; i < run.length; ++i) {
                    const U16 threshold = convert<U16>(W(mul<W>(alpha[i], k)));
                    covered[i] = threshold != 0 && threshold >= noise(out, run.x + i, run.y) ? fullScale<U8> : 0;
                }
                out.store(run, covered.data());
            });
        });
    }

    /// Two congruential generators, crossed. Products wrap around, and the remainders take the sign of the dividend.
    U16 noise(const Block& block, int x, int y) const {
        const std::uint32_t seed = m_seed * (23u * block.tile + 23);
        const std::uint32_t column = x + 1, diagonal = (x + block.size.height - y) % 67 + 1;
        const std::uint32_t p = 16807 * column * (214013 * diagonal + seed + 2531011);
        const std::uint32_t q = 16807 * diagonal * (69069 * column + seed + 5);
        return U16((p + q) * (std::int32_t(p) % 31 + std::int32_t(q) % 13));
    }

    int m_seed;
};

enum MaskedInput { Value, Mask };

class DataProcessing_copy_not_zero final : public TypedKernel {
    using TypedKernel::TypedKernel;

    int hint(Operands in) const override {
        return !in[Mask].isUniform() ? Hint::Compute : in[Mask].isZero() ? Hint::Unchanged : sameAsInput(Value);
    }

    /// Writes only where the mask is not zero: elsewhere the result is not touched.
    void compute(const Block& out, Operands in) const override {
        withPictureType(out.type, [&]<class R>(R) {
            withPictureType(in[Mask].type, [&]<class T>(T) {
                Reader<R> readValue(in[Value]);
                Reader<T> readMask(in[Mask]);
                out.forEachRun([&](const Run& run) {
                    const R* value = readValue(run);
                    const T* mask = readMask(run);
                    R* result = static_cast<R*>(out.samples) + run.offset();
                    for (int i = 0; i < run.length; ++i)
                        if (mask[i] != 0)
                            result[i] = value[i];
                });
            });
        });
    }
};

class DataProcessing_zero_threshold final : public TypedKernel {
public:
    DataProcessing_zero_threshold(ChannelType result, ChannelType value, ChannelType mask)
        : TypedKernel(result, value, mask) {
        SetMasterCoeff(0);
    }

    /// The threshold is kept in the mask's type, so that the test needs no conversion.
    void SetMasterCoeff(float coeff) override {
        withPictureType(ArgumentType(1 + Mask), [&]<class T>(T) { m_threshold = convert<T>(coeff); });
    }

private:
    /// The test in the mask's own type. NaN fails it in both senses.
    template <class T>
    auto passes() const {
        return [threshold = std::get<T>(m_threshold), below = invertChannels](T mask) {
            return below ? mask <= threshold : mask > threshold;
        };
    }

    int hint(Operands in) const override {
        if (!in[Mask].isUniform())
            return Hint::Compute;
        return withPictureType(in[Mask].type, [&]<class T>(T) {
            return passes<T>()(in[Mask].first<T>()) ? sameAsInput(Value) : Hint::Uniform;
        });
    }

    void compute(const Block& out, Operands in) const override {
        withPictureType(out.type, [&]<class R>(R) {
            withPictureType(in[Mask].type, [&]<class T>(T) {
                mapReaders<R>(
                    out, [test = passes<T>()](R value, T mask) { return test(mask) ? value : R(0); },
                    Reader<R>(in[Value]), Reader<T>(in[Mask]));
            });
        });
    }

    std::variant<U8, U16, float> m_threshold;
};

} // namespace

KernelPtr GetDataProcessing_alpha_dissolve(ChannelType result, ChannelType a, int seed) {
    return areKernelTypes({result, a}) ? makeSmart<DataProcessing_alpha_dissolve>(result, a, seed) : nullptr;
}

KernelPtr GetDataProcessing_alpha_blend(ChannelType result, ChannelType a, ChannelType b) {
    return tGetDataProcessing<DataProcessing_alpha_blend>(result, a, b);
}

KernelPtr GetDataProcessing_copy_not_zero(ChannelType result, ChannelType a, ChannelType b) {
    return tGetDataProcessing<DataProcessing_copy_not_zero>(result, a, b);
}

KernelPtr GetDataProcessing_zero_threshold(ChannelType result, ChannelType a, ChannelType b) {
    return tGetDataProcessing<DataProcessing_zero_threshold>(result, a, b);
}

} // namespace Nirax::DataStorage
