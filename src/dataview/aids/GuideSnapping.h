// The state of one snapping drag, shared by every tool that snaps dragged geometry to the view aids: which axes
// snapped last time, and how far the wheel has pushed the geometry off its target. GUI thread only.
#pragma once

#include "dataview/aids/Assistant.h"

#include <algorithm>

namespace Nirax::DataView {

class GuideSnapping {
public:
    /// The most the wheel pushes a snapped object off its target, in pixels.
    static constexpr double maxEscape = 5;

    void Reset() {
        m_escape = {};
        m_snapped = {};
    }

    /// Lets a wheel step (120 a notch) push the geometry off the axis that snapped, x when both did and `preferX`.
    void CreateShift(int delta, bool preferX) {
        if (m_snapped == IPoint())
            return;
        double& escape = m_snapped.x && (preferX || !m_snapped.y) ? m_escape.x : m_escape.y;
        escape = std::clamp(escape + delta / 120.0, -maxEscape, maxEscape);
    }

    /// The shift to add to the geometry: the assistant's, less the escape on the axes that snapped. The tool's own
    /// modes (centres, single axes) join the assistant's before the tool's mask applies.
    template <class Shape>
    DPoint Snap(Assistant& assistant, const Shape& shape, SnapModes toolMode) {
        const SnapModes toolsOwn = SnapCentres | SnapNotX | SnapNotY;
        const DPoint shift = assistant.SnapToGuides(shape, m_snapped, (assistant.GetSnapMode() | toolsOwn) & toolMode);
        m_escape = {m_escape.x * m_snapped.x, m_escape.y * m_snapped.y};
        return shift - m_escape;
    }

    const IPoint& Snapped() const { return m_snapped; }

private:
    DPoint m_escape;
    IPoint m_snapped; ///< 1 on each axis that snapped last time.
};

} // namespace Nirax::DataView
