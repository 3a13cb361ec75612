// How a kernel walks a block: in short runs, which are converted to its working type on the stack, computed, and
// converted to the result's type. So one loop for each working type serves every mix of sample types, and a run is
// read before it is stored, which lets the result be one of the inputs. Any thread.
#pragma once

#include "datastorage/kernels/SampleMath.h"
#include "datastorage/tiles/TileGrid.h"

#include <array>

namespace Nirax::DataStorage::Kernels {

inline constexpr int maxRunLength = 256;

template <class T>
using RunBuffer = std::array<T, maxRunLength>;

/// Neighbouring samples of one row of a block.
struct Run {
    int x, y, length;

    int offset() const { return y * tileSide + x; }
};

/// Some positions within a run, in order.
struct RunPositions {
    RunBuffer<U16> at;
    int count = 0;

    void addIf(bool condition, int position) {
        at[count] = U16(position); // without a branch: a position not taken is overwritten by the next
        count += condition;
    }
    auto begin() const { return at.begin(); }
    auto end() const { return at.begin() + count; }
};

/// Typed samples that a kernel reads: a block of an input, or a single value.
struct Operand {
    const void* samples = nullptr; // in a hint, null unless the input is uniform
    ChannelType type = ChannelType::None;
    bool inverted = false;    // complemented in its own type, before any conversion
    bool uniformTile = false; // a block of a tile that the driver reports as holding one value

    Operand invertedIf(bool condition) const { return {samples, type, condition, uniformTile}; }
    /// The operand of a block as a hint is told of it: with its samples where its tile holds one value, and without
    /// them elsewhere, even where the samples of the block happen to be equal. So a block takes the path that the
    /// hint chose for its tile, and a pixel does not depend on where the drawn region cuts the tile.
    Operand asHinted() const { return uniformTile ? *this : Operand{nullptr, type, inverted}; }

    /// The run as type W: in `buffer`, or where it lies if it needs no change. Given `positions` within the run, only
    /// those samples are read, and `buffer` keeps what it held elsewhere.
    template <class W>
    const W* load(const Run& run, RunBuffer<W>& buffer, const RunPositions* positions = nullptr) const;
    template <class W>
    W first() const;

    // What a hint asks.
    bool isUniform() const { return samples; }
    bool isZero() const { return isUniform() && first<float>() == 0; }
    bool isFull() const { return isUniform() && first<float>() == 1; }
};

/// One run of a blend, computed in W.
template <class W>
struct BlendedRun {
    RunBuffer<W> colour;
    RunBuffer<U8> empty; // set where neither layer covers the pixel, so that `colour` is not set
};

/// The samples that a kernel writes.
struct Block {
    void* samples;
    ChannelType type;
    ISize size;
    int tile;
    bool hinted = false; // the driver asked the hint about this block, so a path that the hint chose holds

    template <class W>
    void store(const Run& run, const W* values) const;
    /// Empty pixels take the background, converted straight from its own type. An inverted background also has the
    /// result complemented, in the result's type.
    template <class W>
    void store(const Run& run, const BlendedRun<W>& blended, const Operand& background) const;

    void forEachRun(auto&& function) const {
        for (int y = 0; y < size.height; ++y)
            for (int x = 0; x < size.width; x += maxRunLength)
                function(Run{x, y, std::min(size.width - x, maxRunLength)});
    }
};

/// Hands out the runs of an operand as type W.
template <class W>
class Reader {
public:
    explicit Reader(const Operand& operand) : m_operand(operand) {}

    /// Valid until the next call; with `positions`, only there.
    const W* operator()(const Run& run) { return m_operand.load(run, m_buffer); }
    const W* operator()(const Run& run, const RunPositions& positions) {
        return m_operand.load(run, m_buffer, &positions);
    }

private:
    Operand m_operand;
    RunBuffer<W> m_buffer;
};

/// Writes formula(samples...), taken as a W, for every position. Each input is read as its reader's type.
template <class W, class Formula, class... Types>
void mapReaders(const Block& out, Formula formula, Reader<Types>&&... inputs) {
    out.forEachRun([&](const Run& run) {
        RunBuffer<W> results;
        [&](const Types*... samples) {
            for (int i = 0; i < run.length; ++i)
                results[i] = W(formula(samples[i]...));
        }(inputs(run)...);
        out.store(run, results.data());
    });
}

/// The same with every input read as W.
template <class W, class Formula, std::same_as<Operand>... Operands>
void mapSamples(const Block& out, Formula formula, const Operands&... inputs) {
    mapReaders<W>(out, formula, Reader<W>(inputs)...);
}

} // namespace Nirax::DataStorage::Kernels
