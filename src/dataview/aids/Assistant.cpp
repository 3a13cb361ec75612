// The assistant's rulers, grid and guides. AssistantSnapping.cpp has the snapping.
#include "dataview/aids/Assistant.h"

#include "base/QtGeometry.h"
#include "dataview/Axes.h"
#include "dataview/ImageWindow.h"
#include "dataview/aids/Lines.h"
#include "dataview/aids/Ruler.h"
#include "dataview/aids/RulerScale.h"
#include "gpu/FastViewport.h"
#include "style/StyleManager.h"

#include <QLayout>

namespace Nirax::DataView {

using GPU::Decoration;
using GPU::FastViewport;

namespace {

/// Hidden, with one empty set of lines for each opacity, with ids that count from 1.
void construct(Decoration& decoration, std::initializer_list<float> opacities) {
    decoration.BeginConstruct(DrawEffect::Overlay, 1, false, Decoration::PriorityGuides);
    for (int id = 1; float opacity : opacities) {
        decoration.SetOpacity(opacity);
        decoration.DrawLines({}, true, id++);
    }
    decoration.EndConstruct();
}

} // namespace

Assistant::Assistant(ImageWindow* window)
    : m_window(window), m_verticalRuler(new Ruler(Qt::Vertical, *this, window)),
      m_horizontalRuler(new Ruler(Qt::Horizontal, *this, window)), m_corner(new CornerWidget(*this, window)) {
    m_corner->setObjectName("RulersCorner");
    for (PaneAids& aids : m_panes) {
        construct(aids.grid, {0.8f, 0.4f});
        construct(aids.guides, {1});
    }
    construct(m_highlight, {1});
    ConnectPanes();
    window->MasterViewport()->Connect(&m_highlight);
}

Assistant::~Assistant() {
    m_window->MasterViewport()->Disconnect(&m_highlight);
    ForEachPane([](FastViewport& viewport, PaneAids& aids) {
        viewport.Disconnect(&aids.grid);
        viewport.Disconnect(&aids.guides);
    });
}

void Assistant::ForEachPane(const std::function<void(FastViewport&, PaneAids&)>& action) {
    for (eSplitIndex index : splitIndices) {
        if (FastViewport* viewport = m_window->SplitView().Viewport(index))
            action(*viewport, m_panes[index]);
    }
}

// Connecting twice does no harm.
void Assistant::ConnectPanes() {
    ForEachPane([](FastViewport& viewport, PaneAids& aids) {
        viewport.Connect(&aids.grid);
        viewport.Connect(&aids.guides);
    });
}

void Assistant::SetSplitMode(eSplitMode) {
    ConnectPanes();
    UpdateAll();
}

void Assistant::Update(bool rulers, bool grid, bool guides) {
    if (rulers)
        RefreshRulers();
    if (grid)
        RefreshGrid();
    if (guides)
        ForEachPane([&](FastViewport& viewport, PaneAids& aids) { RedrawGuides(viewport, aids.guides); });
}

void Assistant::RefreshRulers() {
    m_corner->update();
    m_horizontalRuler->UpdateRuler(true);
    m_verticalRuler->UpdateRuler(true);
}

void Assistant::RefreshGrid() {
    ForEachPane([&](FastViewport& viewport, PaneAids& aids) { RedrawGrid(viewport, aids.grid); });
}

void Assistant::SetMouse(const IPoint& global) {
    m_horizontalRuler->SetMouse(global);
    m_verticalRuler->SetMouse(global);
}

void Assistant::RetranslateActions() {
    m_horizontalRuler->RetranslateActions();
    m_verticalRuler->RetranslateActions();
}

int Assistant::RulerSize() {
    return int(13 * Style::StyleManager::StyleScale());
}

void Assistant::SetRulersGeometry(IRect& area) {
    if (!m_rulersEnabled)
        return;
    // Each ruler begins one pixel before the view, under the other's edge line.
    const int size = RulerSize();
    m_corner->setGeometry(area.left, area.top, size - 1, size - 1);
    m_horizontalRuler->setGeometry(area.left + size - 1, area.top, area.width() - size, size);
    m_verticalRuler->setGeometry(area.left, area.top + size - 1, size, area.height() - size);
    area = area.adjusted(size, size, 0, 0);
    UpdateAll();
}

void Assistant::SetRulersEnabled(bool enabled) {
    if (std::exchange(m_rulersEnabled, enabled) == enabled)
        return;
    for (QWidget* widget : std::initializer_list<QWidget*>{m_corner, m_horizontalRuler, m_verticalRuler})
        widget->setVisible(enabled);
    m_window->layout()->invalidate();
}

void Assistant::SetRulersDPI(const DPoint& dpi) {
    m_dpi = dpi;
    RefreshRulers();
}

void Assistant::SetRulersUnits(eRulerUnits units) {
    m_rulersScheme.units = units;
    RefreshRulers();
}

void Assistant::SetOrigin(const IPoint& origin) {
    m_origin = origin;
    RefreshRulers();
    RefreshGrid();
}

void Assistant::SetGuidelinesEnabled(bool enabled) {
    if (std::exchange(m_guidesEnabled, enabled) != enabled)
        RefreshGuidelines();
}

void Assistant::SetGuidelines(const std::vector<Guideline>& guides) {
    m_guides = guides;
    RefreshGuidelines();
}

void Assistant::SetGridEnabled(bool enabled) {
    if (std::exchange(m_gridEnabled, enabled) != enabled)
        RefreshGrid();
}

void Assistant::RedrawGuides(const FastViewport& viewport, Decoration& decoration) const {
    decoration.SetVisible(m_guidesEnabled);
    if (!m_guidesEnabled)
        return;
    std::vector<DPoint> points;
    for (const auto& [position, orientation] : m_guides) {
        if (orientation == Qt::Horizontal || orientation == Qt::Vertical)
            AddGuideLine(points, orientation, viewport.Image2Viewport(DPoint{position, position}),
                         fromQt(viewport.size()).as<double>());
    }
    ShowLinesIn(decoration, linesId, points, m_guidesScheme.color, m_guidesScheme.lineStyle);
}

void Assistant::RedrawGrid(const FastViewport& viewport, Decoration& decoration) const {
    decoration.SetVisible(m_gridEnabled && !viewport.BaseImageSize().isEmpty());
    if (!decoration.IsVisible())
        return;
    const DRect image = viewport.Image2Viewport(DRect(viewport.BaseImageSize().as<double>()));
    const DRect visible = viewport.Image2Viewport(viewport.ImageViewRect(nullptr, true));
    const double zoom = viewport.ImageZoom();
    std::vector<DPoint> major, minor;
    for (Qt::Orientation axis : bothAxes) {
        const double unit = GetZoom(zoom, m_gridScheme.units, oriented(axis, m_dpi).x, oriented(axis, image).width());
        AddGridLines({axis, image, visible, oriented(axis, m_origin).x * zoom, unit * m_gridScheme.spacing,
                      m_gridScheme.subdivisions},
                     major, minor);
    }
    ShowLinesIn(decoration, linesId, major, m_gridScheme.color, m_gridScheme.lineStyle);
    ShowLinesIn(decoration, minorLinesId, minor, m_gridScheme.color, m_gridScheme.subLineStyle);
}

} // namespace Nirax::DataView
