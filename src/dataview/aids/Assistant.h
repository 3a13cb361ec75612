// The keeper of an image window's view aids: rulers, grid and guides, and the snapping to them. The window owns it.
// GUI thread only.
#pragma once

#include "dataview/SnapMode.h"
#include "dataview/SplitModes.h"
#include "dataview/aids/Schemes.h"
#include "gpu/Decoration.h"

#include <array>
#include <functional>
#include <span>
#include <vector>

namespace Nirax::DataView {

class AbstractTool;
class CornerWidget;
class ImageWindow;
class Ruler;
class SnapSearch;

/// Setting a scheme redraws nothing: follow it with Update.
class Assistant {
public:
    explicit Assistant(ImageWindow* window);
    ~Assistant();

    void Update(bool rulers, bool grid, bool guides);
    void UpdateAll() { Update(true, true, true); }
    void SetSplitMode(eSplitMode mode);
    /// Moves the rulers' markers; (0, 0) hides them.
    void SetMouse(const IPoint& global);
    void RetranslateActions();

    // Rulers.
    static int RulerSize();
    /// Places the rulers along the top and the left of the area, and takes their room out of it.
    void SetRulersGeometry(IRect& area);
    bool IsRulersEnabled() const { return m_rulersEnabled; }
    void SetRulersEnabled(bool enabled);
    const DPoint& GetRulersDPI() const { return m_dpi; }
    void SetRulersDPI(const DPoint& dpi);
    void SetRulersUnits(eRulerUnits units);
    void GetSchemeRulers(RulersScheme& scheme) const { scheme = m_rulersScheme; }
    void SetSchemeRulers(const RulersScheme& scheme) { m_rulersScheme = scheme; }
    /// The zero of rulers and grid, in image pixels.
    const IPoint& GetOrigin() const { return m_origin; }
    void SetOrigin(const IPoint& origin);

    // Guides.
    bool IsGuidelinesEnabled() const { return m_guidesEnabled; }
    void SetGuidelinesEnabled(bool enabled);
    bool IsGuidelinesLocked() const { return m_guidesLocked; }
    void SetGuidelinesLocked(bool locked) { m_guidesLocked = locked; }
    const std::vector<Guideline>& GetGuidelines() const { return m_guides; }
    void SetGuidelines(const std::vector<Guideline>& guides);
    /// A change shows after RefreshGuidelines.
    std::vector<Guideline>& GetGuidelinesRW() { return m_guides; }
    void RefreshGuidelines() { Update(false, false, true); }
    /// The tool that a press on a ruler lends to the window. Not owned.
    AbstractTool* GetGuideTool() const { return m_guideTool; }
    void SetGuideTool(AbstractTool* tool) { m_guideTool = tool; }
    /// Of the guide that is being dragged out.
    Qt::Orientation GetGuideOrient() const { return m_guideOrientation; }
    void SetGuideOrient(Qt::Orientation orientation) { m_guideOrientation = orientation; }
    void GetSchemeGuidelines(GuidelinesScheme& scheme) const { scheme = m_guidesScheme; }
    void SetSchemeGuidelines(const GuidelinesScheme& scheme) { m_guidesScheme = scheme; }

    // The grid.
    bool IsGridEnabled() const { return m_gridEnabled; }
    void SetGridEnabled(bool enabled);
    void GetSchemeGrid(GridScheme& scheme) const { scheme = m_gridScheme; }
    void SetSchemeGrid(const GridScheme& scheme) { m_gridScheme = scheme; }

    // Snapping, in pixels of the master pane's image.
    void SetSnapEnabled(bool enabled);
    SnapModes GetSnapMode() const { return m_snapMode; }
    void SetSnapMode(SnapModes mode) { m_snapMode = mode; }
    void SetSnapPoints(const std::vector<DPoint>& points) { m_snapPoints = points; }
    void SetSnapLayers(const std::vector<DRect>& layers) { m_snapLayers = layers; }
    const std::vector<DRect>& GetSnapLayers() const { return m_snapLayers; }
    bool CanSnap(SnapModes mode, const GPU::FastViewport* viewport) const;
    /// These return the shift to add to what is dragged, set `snapped` to 1 on each axis that found a target, and
    /// highlight the targets.
    DPoint SnapToGuides(const DPoint& point, IPoint& snapped, SnapModes mode);
    DPoint SnapToGuides(const DRect& rect, IPoint& snapped, SnapModes mode);
    DPoint SnapToGuides(const std::vector<DPoint>& points, IPoint& snapped, SnapModes mode);
    template <class Shape>
    DPoint SnapToGuides(const Shape& shape, IPoint& snapped) {
        return SnapToGuides(shape, snapped, m_snapMode);
    }
    void HideSnapHighlight() { m_highlight.SetVisible(false); }

private:
    struct PaneAids {
        GPU::Decoration grid;
        GPU::Decoration guides;
    };

    static constexpr int linesId = 1;
    static constexpr int minorLinesId = 2;

    void ForEachPane(const std::function<void(GPU::FastViewport&, PaneAids&)>& action);
    void ConnectPanes();
    void RedrawGrid(const GPU::FastViewport& viewport, GPU::Decoration& decoration) const;
    void RefreshRulers();
    void RefreshGrid();
    void RedrawGuides(const GPU::FastViewport& viewport, GPU::Decoration& decoration) const;

    SnapSearch Search(Qt::Orientation axis, const DPoint& point, SnapModes mode) const;
    void OfferGridLines(SnapSearch& search) const;
    DPoint Conclude(std::span<const SnapSearch> searches, IPoint& snapped, const DRect* dragged);

    ImageWindow* m_window;
    Ruler* m_verticalRuler;
    Ruler* m_horizontalRuler;
    CornerWidget* m_corner;
    std::array<PaneAids, 2> m_panes;
    GPU::Decoration m_highlight;

    bool m_rulersEnabled = false;
    IPoint m_origin;
    DPoint m_dpi{72, 72};
    RulersScheme m_rulersScheme;

    bool m_guidesEnabled = false;
    bool m_guidesLocked = false;
    std::vector<Guideline> m_guides;
    AbstractTool* m_guideTool = nullptr;
    Qt::Orientation m_guideOrientation = Qt::Horizontal;
    GuidelinesScheme m_guidesScheme;

    bool m_gridEnabled = false;
    GridScheme m_gridScheme;

    bool m_snapEnabled = true;
    SnapModes m_snapMode = SnapEverything;
    std::vector<DPoint> m_snapPoints;
    std::vector<DRect> m_snapLayers;
};

} // namespace Nirax::DataView
