#include "datastorage/kernels/Runs.h"

namespace Nirax::DataStorage::Kernels {
namespace {

/// Calls `body` with the conversion of a T sample to W, complemented first if `inverted`: the case is chosen once a
/// call, not once a sample.
template <class W, class T>
void withConversion(bool inverted, auto&& body) {
    if (inverted)
        body([](T value) { return convert<W>(complement(value)); });
    else
        body([](T value) { return convert<W>(value); });
}

} // namespace

template <class W>
const W* Operand::load(const Run& run, RunBuffer<W>& buffer, const RunPositions* positions) const {
    if (type == channelTypeOf<W> && !inverted)
        return static_cast<const W*>(samples) + run.offset();

    withPictureType(type, [&]<class T>(T) {
        const T* in = static_cast<const T*>(samples) + run.offset();
        withConversion<W, T>(inverted, [&](auto converted) {
            if (positions) {
                for (const int i : *positions)
                    buffer[i] = converted(in[i]);
            } else {
                std::transform(in, in + run.length, buffer.data(), converted);
            }
        });
    });
    return buffer.data();
}

template <class W>
W Operand::first() const {
    return withPictureType(type, [&]<class T>(T) {
        const T value = loadUnaligned<T>(samples);
        return convert<W>(inverted ? complement(value) : value);
    });
}

template <class W>
void Block::store(const Run& run, const W* values) const {
    withPictureType(type, [&]<class R>(R) {
        std::transform(values, values + run.length, static_cast<R*>(samples) + run.offset(),
                       [](W value) { return convert<R>(value); });
    });
}

template <class W>
void Block::store(const Run& run, const BlendedRun<W>& blended, const Operand& background) const {
    withPictureType(type, [&]<class R>(R) {
        const int length = run.length;
        RunBuffer<R> merged;
        withPictureType(background.type, [&]<class T>(T) {
            const T* kept = static_cast<const T*>(background.samples) + run.offset();
            withConversion<R, T>(background.inverted, [&](auto converted) {
                for (int i = 0; i < length; ++i)
                    merged[i] = blended.empty[i] ? converted(kept[i]) : convert<R>(blended.colour[i]);
            });
        });

        R* out = static_cast<R*>(samples) + run.offset();
        if (background.inverted)
            std::transform(merged.data(), merged.data() + length, out, [](R value) { return complement(value); });
        else
            std::copy_n(merged.data(), length, out);
    });
}

template const U8* Operand::load(const Run&, RunBuffer<U8>&, const RunPositions*) const;
template const U16* Operand::load(const Run&, RunBuffer<U16>&, const RunPositions*) const;
template const float* Operand::load(const Run&, RunBuffer<float>&, const RunPositions*) const;
template U8 Operand::first() const;
template U16 Operand::first() const;
template float Operand::first() const;
template void Block::store(const Run&, const U8*) const;
template void Block::store(const Run&, const U16*) const;
template void Block::store(const Run&, const float*) const;
template void Block::store(const Run&, const BlendedRun<U8>&, const Operand&) const;
template void Block::store(const Run&, const BlendedRun<U16>&, const Operand&) const;
template void Block::store(const Run&, const BlendedRun<float>&, const Operand&) const;

} // namespace Nirax::DataStorage::Kernels
