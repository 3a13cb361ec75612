// The ring of colours that the eyedropper draws around the pointer. Its upper half shows the previous and the current
// colour under a scale of lighter and darker ones; its lower right quarter shows six neighbouring pixels, and outside
// them the averages of six ever larger squares. The eyedropper owns it. GUI thread only.
#pragma once

#include "gpu/Decoration.h"
#include "tools/eyedropper/ColorSampling.h"

namespace Nirax {

class ColorRing {
public:
    ColorRing();

    GPU::Decoration& decoration() { return m_ring; }

    /// In viewport pixels.
    void SetCursorPos(IPoint centre);

    /// Takes the colours around a point of the picture, and shows them.
    void MakeCursor(const DataStorage::DataPyramid& picture, IPoint point, int sampleSize);
    /// Shows a colour that was picked as both the current and the previous one.
    void showPicked(const DataStorage::ColorExchange& color);

    /// The colour that shows at a point of the viewport, or no colour.
    DataStorage::ColorExchange SelectColorByPos(IPoint point) const;

private:
    static constexpr int sectorCount = 6;

    void makeColors(const SampledBlock& block, IPoint point, int sampleSize);
    void DrawCursor();

    GPU::Decoration m_ring;
    IPoint m_centre;
    bool m_outsideShown = false; ///< The pointer is too far from the picture for any colour, and the ring says so.
    DataStorage::ColorExchange m_currentColor;
    DataStorage::ColorExchange m_previousColor;
    std::array<DataStorage::ColorExchange, sectorCount> m_areaColors;
    std::array<DataStorage::ColorExchange, sectorCount> m_neighbourColors;
};

} // namespace Nirax
