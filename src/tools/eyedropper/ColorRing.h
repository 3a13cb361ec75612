// The ring of colours that the eyedropper draws around the pointer. Its upper half shows the previous and the current
// colour under a scale of lighter and darker ones; its lower right quarter shows six neighbouring pixels, and outside
// them the averages of six ever larger squares. The eyedropper owns it. GUI thread only.
#pragma once

#include "gpu/Decoration.h"
#include "tools/eyedropper/ColorSampling.h"

#include <QImage>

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

    /// Keeps the current colour for the ring's upper right place and its scale while the ring stands still.
    void freeze() { m_frozenColor = m_currentColor; }
    /// Makes the colour that shows at a point of the viewport the current one, and returns it: no colour off the
    /// ring's places, which lasts until the ring is made again.
    DataStorage::ColorExchange SelectColorByPos(IPoint point);
    /// The current colour has been picked from the ring: it becomes the previous and the frozen one.
    void takePick();

private:
    static constexpr int sectorCount = 6;

    void makeColors(const SampledBlock& block, IPoint point, int sampleSize);
    void DrawCursor();

    GPU::Decoration m_ring;
    // Kept from one rebuild to the next: the block of the picture read around the pointer, and the ring's pixels.
    std::vector<float> m_scratch;
    QImage m_image;
    IPoint m_centre;
    bool m_outsideShown = false; ///< The pointer is too far from the picture for any colour, and the ring says so.
    DataStorage::ColorExchange m_currentColor;
    DataStorage::ColorExchange m_frozenColor;
    DataStorage::ColorExchange m_previousColor;
    std::array<DataStorage::ColorExchange, sectorCount> m_areaColors;
    std::array<DataStorage::ColorExchange, sectorCount> m_neighbourColors;
};

} // namespace Nirax
