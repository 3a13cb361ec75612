// The building blocks of the tiled blur of channels: a Gaussian approximated by repeated extended boxes (Gwosdek,
// Grewenig, Bruhn and Weickert, 2011). Everything works on its arguments alone, on any thread.
#pragma once

#include <vector>

namespace Nirax::DataStorage::ns_cltBlur {

/// The box of one axis. Samples nearer than `radius` weigh `inner`, the two at that distance `c1`.
struct TB_AlgData {
    int radius = 1;
    int passes = 1;
    float alpha = 1;
    float c1 = 0;
    float inner = 1;    ///< c1 + alpha.
    int passTiles = 1;  ///< Tiles reached by one pass.
    int totalTiles = 1; ///< Tiles reached by all passes.
};

struct TB_AlgData2D {
    TB_AlgData2D(float sigmaX, float sigmaY, int passes);

    /// The box whose `passes` repetitions have the variance sigma^2.
    static void MakeValues(float sigma, int passes, TB_AlgData& values);

    TB_AlgData x;
    TB_AlgData y;
};

/// Stores EAX, EBX, ECX and EDX of the processor's identification; zeros on a processor without one.
void cpuid(int* registers, int leaf);
bool Check_SSEAvailable();

/// One pass over the positions of tile number `tile` in `lanes` parallel lines of `count` samples, whose ends repeat
/// outward. Sample (position, lane) is src[position * srcStride + lane]; it goes to dst[position * dstStep + lane], or
/// `transposed` to dst[lane * dstStep + position]. `acc` carries each lane's previous output from tile to tile.
void TB_ProcessTile(const float* src, float* dst, float* acc, const TB_AlgData& values, int tile, int count, int lanes,
                    int srcStride, int dstStep, bool transposed);

/// The same values, four lanes at a time. The buffers must hold whole groups of four lanes, but need no alignment.
void TB_ProcessTile_SSE(const float* src, float* dst, float* acc, const TB_AlgData& values, int tile, int count,
                        int lanes, int srcStride, int dstStep, bool transposed);

/// Sets out[k] where `in` is set at every index within `n` of k. Both hold at least `count` flags.
void ExpandMonotone(std::vector<bool>& out, const std::vector<bool>& in, int count, int n);

} // namespace Nirax::DataStorage::ns_cltBlur
