// The brush that drags colour along a stroke, like a finger through wet paint. A stroke keeps the size with which it
// began; a click changes nothing.
#pragma once

#include "tools/brushes/BrushTool.h"
#include "tools/brushes/Smudger.h"

namespace Nirax {

class SmudgeTool final : public BrushTool {
public:
    SmudgeTool();
    ~SmudgeTool() override;

    /// A segment of a stroke as the finger takes it: the pixel that it leaves, the one that it reaches, and the pixels
    /// that a brush of `size` may touch on the way (unclipped).
    struct Segment {
        IPoint from, to;
        IRect reach;
    };
    static Segment segmentOf(DPoint a, DPoint b, int size);

    void OnDisconnectImageWindow() override;
    void Retranslate() override { RetranslatePopup(); }

private:
    void TransactionBegin() override;
    void DrawOne(const NodeInfo& node) override;
    void DrawPair(const NodeInfo& previous, const NodeInfo& node) override;
    BrushPopup* MakeContextUI() override;

    std::unique_ptr<Smudger> m_smudger;
    int m_strokeSize = 0;
    /// Where the finger rests while the pointer has not left that pixel.
    std::optional<IPoint> m_restingPixel;
};

} // namespace Nirax
