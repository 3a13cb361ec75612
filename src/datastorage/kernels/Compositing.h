// The frame of all blend modes: one pixel of two layers, the loop that lays one over the other, and the factories'
// check.
#pragma once

#include "datastorage/kernels/TypedKernel.h"

#include <QtGlobal>

namespace Nirax::DataStorage::Kernels {

/// The inputs of every blend mode.
enum BlendInput { Background, BackgroundAlpha, Source, SourceAlpha };

template <class Mode>
KernelPtr makeBlendKernel(ChannelType result, ChannelType background, ChannelType backgroundAlpha, ChannelType source,
                          ChannelType sourceAlpha) {
    if (background != backgroundAlpha)
        qFatal("Assert x1 channelType same as a1 channelType\n");
    return tGetDataProcessing<Mode>(result, background, source, sourceAlpha);
}

/// One pixel of a source over a background, in the working type W.
template <class W, Zero zero = Zero::Positive>
struct Layers {
    Wide<W> back, backAlpha;
    Wide<W> source, sourceAlpha; // the opacity included

    Wide<W> backPart = mul<W, zero>(back, backAlpha); // premultiplied
    Wide<W> sourcePart = mul<W, zero>(source, sourceAlpha);
    Wide<W> overlap = mul<W, zero>(backAlpha, sourceAlpha); // covered by both
    Wide<W> alpha = (backAlpha + sourceAlpha) - overlap;    // covered by either
};

/// Writes colour(layers) for every pixel that either layer covers, and elsewhere the background, converted straight
/// from its own type: there the colours take no part. `opacity` turns a sample of the source alpha into the alpha that
/// counts. If `inverted`, the colours and the result are complemented.
template <class W, Zero zero = Zero::Positive>
void composite(const Block& out, TypedKernel::Operands in, bool inverted, auto opacity, auto colour) {
    const Operand background = in[Background].invertedIf(inverted);
    Reader<W> readBack(background), readBackAlpha(in[BackgroundAlpha]);
    Reader<W> readSource(in[Source].invertedIf(inverted)), readSourceAlpha(in[SourceAlpha]);
    out.forEachRun([&](const Run& run) {
        const W *backAlpha = readBackAlpha(run), *sourceAlpha = readSourceAlpha(run);
        RunBuffer<W> weighted; // the source alpha that counts
        BlendedRun<W> blended;
        int emptyCount = 0;
        for (int i = 0; i < run.length; ++i) {
            weighted[i] = W(opacity(sourceAlpha[i]));
            blended.empty[i] = unite<W, zero>(backAlpha[i], weighted[i]) == 0;
            emptyCount += blended.empty[i];
        }
        // Where both layers cover the whole run, a plain loop over it lets the compiler vectorise more.
        const bool whole = emptyCount == 0;
        RunPositions covered;
        if (!whole)
            for (int i = 0; i < run.length; ++i)
                covered.addIf(!blended.empty[i], i);
        const W* back = whole ? readBack(run) : readBack(run, covered);
        const W* source = whole ? readSource(run) : readSource(run, covered);
        const auto blend = [&](int i) {
            blended.colour[i] = W(colour(Layers<W, zero>{back[i], backAlpha[i], source[i], weighted[i]}));
        };
        if (whole)
            for (int i = 0; i < run.length; ++i)
                blend(i);
        else
            std::ranges::for_each(covered, blend);
        out.store(run, blended, background);
    });
}

} // namespace Nirax::DataStorage::Kernels
