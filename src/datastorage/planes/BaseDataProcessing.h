// The interface of a pixel kernel: one operation, for fixed sample types, on blocks of one to five inputs.
// DataProcessing runs it over a region. Once configured, a kernel holds no state that changes during a run: Do and the
// hints only read it, and Do takes the shortcuts that the driver's word on the input tiles allows, so one kernel may
// serve several threads.
#pragma once

#include "base/Geometry.h"
#include "base/RefCounted.h"
#include "base/Samples.h"

#include <algorithm>
#include <array>
#include <concepts>
#include <initializer_list>
#include <span>

namespace Nirax::DataStorage {

/// The answers of MonotoneHint. A number k from 1 to the input count says that the result equals input k.
namespace Hint {
inline constexpr int Compute = 0;    // no shortcut
inline constexpr int Uniform = -1;   // the result is one value: Do is called on a single sample
inline constexpr int Unchanged = -2; // the result keeps its samples
} // namespace Hint

class BaseDataProcessing : public RefCounted<MultiThreadedLocks> {
public:
    static constexpr int maxInputs = 5;
    /// One address for each input, in order.
    using Inputs = std::span<const void* const>;

    explicit BaseDataProcessing(float masterCoeff = 0) : m_masterCoeff(masterCoeff) {}

    /// A factor of the whole operation, such as the opacity of a blend.
    virtual void SetMasterCoeff(float coeff) { m_masterCoeff = coeff; }
    float masterCoeff() const { return m_masterCoeff; }

    /// The sample type expected of the result (index 0) or of an input (from 1); None for any other index.
    virtual ChannelType ArgumentType(int index) const = 0;

    /// Asks for MonotoneHint even where no input is uniform.
    virtual bool ForceMonotoneHint() const { return false; }
    /// `values` holds the one value of each uniform input tile, and null for the others. By default: one value if all
    /// inputs are uniform, else no shortcut.
    virtual int MonotoneHint(Inputs values) const {
        return std::ranges::find(values, nullptr) == values.end() ? Hint::Uniform : Hint::Compute;
    }
    /// The same with the values given one by one, for one to five inputs.
    template <std::convertible_to<const void*>... Values>
    requires(sizeof...(Values) >= 1 && sizeof...(Values) <= maxInputs) int MonotoneHint(Values... values) const {
        const std::array<const void*, sizeof...(Values)> all{values...};
        return MonotoneHint(Inputs(all));
    }

    /// Computes a block. In every buffer rows lie 64 samples apart; a block as wide as a tile may come as one long
    /// row. `out` may be one of the inputs. `tile` is the index of the result tile in its channel. A kernel computes
    /// for its own number of inputs; by default, and for any other number, Do does nothing.
    virtual void Do(void* /*out*/, Inputs /*in*/, const ISize& /*size*/, int /*tile*/) const {}
    /// The same with the inputs given one by one.
    void Do(void* out, const void* in1, const ISize& size, int tile) const { doWithEach(out, {in1}, size, tile); }
    void Do(void* out, const void* in1, const void* in2, const ISize& size, int tile) const {
        doWithEach(out, {in1, in2}, size, tile);
    }
    void Do(void* out, const void* in1, const void* in2, const void* in3, const ISize& size, int tile) const {
        doWithEach(out, {in1, in2, in3}, size, tile);
    }
    void Do(void* out, const void* in1, const void* in2, const void* in3, const void* in4, const ISize& size,
            int tile) const {
        doWithEach(out, {in1, in2, in3, in4}, size, tile);
    }
    void Do(void* out, const void* in1, const void* in2, const void* in3, const void* in4, const void* in5,
            const ISize& size, int tile) const {
        doWithEach(out, {in1, in2, in3, in4, in5}, size, tile);
    }
    /// The same, told which inputs lie in a tile of one value (bit i for input i). Only this word lets a kernel take
    /// the shortcut that its hint chose for such tiles: Do, told nothing, computes the general case, whatever the
    /// samples of the block.
    virtual void DoKnowingUniform(void* out, Inputs in, const ISize& size, int tile, unsigned /*uniformInputs*/) const {
        Do(out, in, size, tile);
    }

private:
    void doWithEach(void* out, std::initializer_list<const void*> in, const ISize& size, int tile) const {
        Do(out, Inputs(in.begin(), in.size()), size, tile);
    }

    float m_masterCoeff;

public:
    /// For the inks of CMYK: a kernel that honours this complements its colours and its result. The caller sets it
    /// after creation, before the kernel runs.
    bool invertChannels = false;
};

} // namespace Nirax::DataStorage
