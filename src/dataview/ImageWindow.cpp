#include "dataview/ImageWindow.h"

#include "app/NiraxApplication.h"
#include "base/GeometryRounding.h"
#include "base/QtGeometry.h"
#include "dataview/Axes.h"
#include "dataview/Navigator.h"
#include "dataview/aids/Assistant.h"
#include "dataview/window/DeferredUpdate.h"
#include "dataview/window/ImageWindowLayout.h"
#include "dataview/window/PaneInput.h"
#include "dataview/window/ToolHost.h"
#include "gpu/FastViewport.h"
#include "settings/AppVars.h"
#include "settings/ImageScale.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QContextMenuEvent>
#include <QScrollBar>
#include <QTimer>

namespace Nirax::DataView {

using GPU::FastViewport;

namespace {

/// The scroll bars count hundredths of a screen pixel, so that they move a reduced image smoothly.
constexpr double scrollUnits = 100;

/// All in screen pixels.
void showInScrollBar(QScrollBar& bar, double image, double page, double position, double scale) {
    const auto units = [](double pixels) { return roundTo(pixels * scrollUnits); };
    const double margin = FastViewport::UseOuterBounds && units(image) > units(page) ? page / 2 : 0;
    const QSignalBlocker blocker(bar);
    bar.setRange(-units(margin), units(image - page + margin));
    bar.setValue(units(position));
    bar.setPageStep(units(page));
    bar.setSingleStep(std::max(1, units(scale)));
}

} // namespace

ImageWindow::ImageWindow(QWidget* parent) : QFrame(parent) {
    setObjectName("ImageWindow");
    m_view.setObjectName("ImageWindowMuliViewport");
    auto* master = new FastViewport(this);
    master->setObjectName("ImageWindowMasterViewport");
    master->setFocus(Qt::OtherFocusReason);
    m_view.SetViewport(SplitIndexMaster, master);

    m_layout = new ImageWindowLayout(this, m_view);
    m_assistant = std::make_unique<Assistant>(this);
    m_layout->SetAssistant(m_assistant.get());
    m_deferred = std::make_unique<DeferredUpdate>(m_view, [this] { ViewSettled(); });
    m_tools = std::make_unique<ToolHost>(*this, m_view);
    m_input = std::make_unique<PaneInput>(*this);

    setAutoFillBackground(AppVars::usingNiraxStyle);
    setMouseTracking(true);
    setFocusProxy(master);
    setFocusPolicy(Qt::WheelFocus);

    ConnectTabs();
    ConnectScrollBars();
    ConnectView();
    qApp->installEventFilter(this);
    if (const auto* application = NiraxApplication::running())
        connect(application, &NiraxApplication::languageChanged, this, &ImageWindow::Retranslate);
}

ImageWindow::~ImageWindow() {
    qApp->removeEventFilter(this);
    SetNavigator(nullptr);
    delete m_layout; // It refers to members, which go before the widget's children do.
}

void ImageWindow::ConnectTabs() {
    auto* tabs = new QButtonGroup(this);
    for (eSplitIndex index : splitIndices)
        tabs->addButton(m_layout->Tab(index), index);
    m_layout->RetranslateTabs();
    connect(tabs, &QButtonGroup::idClicked, this, qOverload<int>(&ImageWindow::onTabClicked));
}

void ImageWindow::ConnectScrollBars() {
    UpdateScrolls();
    for (Qt::Orientation axis : bothAxes) {
        const QScrollBar* bar = m_layout->ScrollBar(axis);
        connect(bar, &QScrollBar::valueChanged, this, &ImageWindow::UpdateViewport);
        connect(bar, &QScrollBar::sliderPressed, this, &ImageWindow::BeginDragScrolls);
        connect(bar, &QScrollBar::sliderReleased, this, &ImageWindow::EndDragScrolls);
    }
}

void ImageWindow::ConnectView() {
    connect(&m_view, &MultiViewport::SetBaseImage, this, &ImageWindow::UpdateScrolls);
    connect(&m_view, &MultiViewport::ImageZoomed, this, &ImageWindow::ImageZoomed);
    connect(&m_view, &MultiViewport::ViewportMoved, this, &ImageWindow::ViewportMoved);
    connect(&m_view, &MultiViewport::ViewportSized, this, &ImageWindow::ViewportSized);
}

void ImageWindow::ImageZoomed(double imageZoom) {
    UpdateScrolls();
    m_tools->ForEachClient(BothPanes, [=](ViewClient& client) { client.OnImageZoom(imageZoom); });
}

void ImageWindow::ViewportMoved(const DPoint& imagePivot) {
    UpdateScrolls();
    m_tools->ForEachClient(BothPanes, [=](ViewClient& client) { client.OnViewportMove(imagePivot); });
}

void ImageWindow::ViewportSized(const ISize& viewportSize) {
    UpdateScrolls();
    m_tools->ForEachClient(BothPanes, [=](ViewClient& client) { client.OnViewportSize(viewportSize); });
    m_deferred->ViewportSized();
}

void ImageWindow::Retranslate() {
    m_layout->RetranslateTabs();
    m_assistant->RetranslateActions();
}

bool ImageWindow::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseTrackingChange: m_view.setMouseTracking(hasMouseTracking()); return true;
    case QEvent::ContextMenu:
        if (static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard)
            break;
        event->ignore();
        return true;
    case QEvent::Paint: m_layout->OnPaint(static_cast<QPaintEvent*>(event)); return true;
    default: break;
    }
    return QFrame::event(event);
}

bool ImageWindow::eventFilter(QObject* watched, QEvent* event) {
    if (!m_input->Filter(watched, event))
        return false;
    event->accept(); // Or it would go on to the pane's parents.
    return true;
}

AbstractTool* ImageWindow::Tool() const {
    return m_tools->Tool();
}

void ImageWindow::SetTool(AbstractTool* tool) {
    m_tools->SetTool(tool);
}

AbstractFilter* ImageWindow::Filter() const {
    return m_tools->Filter();
}

void ImageWindow::SetFilter(AbstractFilter* filter) {
    m_tools->SetFilter(filter);
}

Navigator* ImageWindow::Navigator() const {
    DataView::Navigator* navigator = m_tools->GetNavigator();
    return navigator && navigator->isVisible() ? navigator : nullptr;
}

void ImageWindow::SetNavigator(DataView::Navigator* navigator) {
    const DataView::Navigator* old = m_tools->GetNavigator();
    if (navigator == old)
        return;
    if (old) {
        old->disconnect(this);
        old->Viewport()->disconnect(this);
    }
    if (navigator) {
        connect(navigator, &QObject::destroyed, this, &ImageWindow::NavigatorDestoryed);
        connect(navigator->Viewport(), &FastViewport::ViewportSized, this, &ImageWindow::NavigatorSized);
    }
    m_tools->SetNavigator(navigator);
}

void ImageWindow::NavigatorDestoryed(QObject* object) {
    if (object && object == m_tools->GetNavigator())
        m_tools->ForgetNavigator();
}

// The tools hear of it together, as long as the one that input goes to serves the active pane.
void ImageWindow::NavigatorSized(const ISize& viewportSize) {
    if (!m_tools->Receiver() || m_tools->ServingReceiver()) {
        for (AbstractTool* tool : {m_tools->LocalTool(), m_tools->Tool()}) {
            if (tool)
                tool->OnNavigatorSize(viewportSize);
        }
    }
    if (m_tools->Serves(m_tools->Filter()))
        m_tools->Filter()->OnNavigatorSize(viewportSize);
}

void ImageWindow::SetLocalTool(int mode) {
    if (mode >= LocalToolStart)
        m_tools->StartHand();
    else
        m_tools->EndLocalTool(mode == LocalToolAbort);
}

void ImageWindow::SetGuideTool(AbstractTool* tool) {
    if (tool)
        m_tools->StartLocalTool(tool);
    else
        m_tools->EndLocalTool(true);
}

bool ImageWindow::IsToolCursorVisible(const AbstractTool* tool) const {
    return m_tools->IsCursorVisible(tool);
}

bool ImageWindow::IsCompativeActiveForTool() const {
    return !m_tools->Receiver() || m_tools->ServingReceiver();
}

bool ImageWindow::IsCompativeActiveForFilter() const {
    return !Filter() || m_tools->Serves(Filter());
}

IPoint ImageWindow::CurrentMousePosition() const {
    const QWidget* pane = ActiveViewport();
    return fromQt((pane ? pane : this)->mapFromGlobal(QCursor::pos()));
}

bool ImageWindow::ImageLargerViewport() const {
    return !IRect(m_view.size()).contains(BaseImageRect());
}

IPoint ImageWindow::Image2Viewport(const IPoint& point) const {
    return rounded(Image2Viewport(point.as<double>()));
}

IRect ImageWindow::Image2Viewport(const IRect& rect) const {
    return rounded(Image2Viewport(rect.as<double>()));
}

IPoint ImageWindow::Viewport2Image(const IPoint& point) const {
    return rounded(Viewport2Image(point.as<double>()));
}

IRect ImageWindow::Viewport2Image(const IRect& rect) const {
    return rounded(Viewport2Image(rect.as<double>()));
}

bool ImageWindow::StepZoomAt(const IPoint& pos, bool zoomIn) {
    const Nirax::ImageScale zoom = ImageZoom();
    const double next = zoomIn ? zoom.ZoomIn() : zoom.ZoomOut();
    if (next == zoom)
        return false;
    const DPoint fixed = Viewport2Image(pos.as<double>());
    SetImagePivotZoom(fixed + (ImagePivot() - fixed) * zoom / next, next, true);
    return true;
}

void ImageWindow::ScrollBy(const IPoint& distance) {
    SetImagePivot(ImagePivot() + divided(distance.as<double>(), ImageScale()), true);
}

void ImageWindow::UpdateScrolls() {
    m_assistant->UpdateAll();
    const DPoint position = -m_view.Image2Viewport(DPoint(), false);
    for (Qt::Orientation axis : bothAxes) {
        QScrollBar& bar = *m_layout->ScrollBar(axis);
        if (BaseImageExist())
            showInScrollBar(bar, oriented(axis, VirtImageSize()).width, oriented(axis, m_view.size()).width,
                            oriented(axis, position).x, oriented(axis, ImageScale()).x);
        else
            showInScrollBar(bar, 0, 0, 0, 0);
    }
}

void ImageWindow::UpdateViewport() {
    if (!BaseImageExist())
        return;
    const IPoint values{m_layout->ScrollBar(Qt::Horizontal)->value(), m_layout->ScrollBar(Qt::Vertical)->value()};
    const DPoint centre = values.as<double>() / scrollUnits + DRect(m_view.size().as<double>()).center();
    SetImagePivot(divided(centre, ImageScale()), true);
    if (!m_draggingScrolls)
        EmitDefferedUpdate(true);
}

void ImageWindow::BeginDragScrolls() {
    m_draggingScrolls = true;
}

void ImageWindow::EndDragScrolls() {
    m_draggingScrolls = false;
    EmitDefferedUpdate(false);
}

void ImageWindow::EmitDefferedUpdate(bool clickOperation) {
    m_deferred->Request(clickOperation);
}

bool ImageWindow::HasDefferedUpdate() const {
    return m_deferred->IsPending();
}

void ImageWindow::ViewSettled() {
    m_tools->ForEachClient(OnlyPane(ActiveViewportIndex()),
                           [](ViewClient& client) { client.OnViewportDefferedUpdate(); });
    emit DefferedUpdate();
}

void ImageWindow::SetSplitMode(eSplitMode mode, eSplitDirection direction) {
    if (m_tools->LocalTool())
        return;
    if (mode == SplitMode())
        return SetSplitDirection(direction);
    m_layout->SetSplitMode(mode, direction);
    update();
    m_tools->ForEachClient(BothPanes, [=](ViewClient& client) { client.OnSplitModeChanged(mode); });
    emit SplitModeChanged(mode);
}

void ImageWindow::SetSplitDirection(eSplitDirection direction) {
    if (m_tools->LocalTool())
        return;
    m_layout->SetSplitDirection(direction);
    emit SplitDirectionChanged(direction);
}

void ImageWindow::SetSplitSwapped(bool swapped) {
    m_layout->SetSplitSwapped(swapped);
}

eSplitIndex ImageWindow::SplitTabbedIndex() const {
    return m_layout->TabbedIndex();
}

void ImageWindow::SetSplitTabbedIndex(eSplitIndex index, bool emitSignal) {
    if (index == SplitTabbedIndex() || index == SplitIndexNone)
        return;
    m_layout->SetSplitTabbedIndex(index);
    if (SplitMode() == SplitTabbed)
        onTabClicked(index, emitSignal);
}

void ImageWindow::onTabClicked(int tab, bool emitSignal) {
    const auto index = eSplitIndex(tab);
    if (m_tools->LocalTool())
        return m_layout->Tab(SplitTabbedIndex())->setChecked(true);
    if (index == SplitTabbedIndex())
        return;
    m_layout->OnTabClicked(index);
    if (!emitSignal)
        return;
    m_tools->ForEachClient(OnlyPane(index), [=](ViewClient& client) { client.OnSplitTabbedIndexChanged(index); });
    emit SplitTabbedIndexChanged(index);
}

void ImageWindow::OnMenuSplitDivider(QAction* action) {
    if (action && m_layout->SplitterCanDrag())
        m_layout->SetDivideFactor(action->data().toInt() / 100.0);
}

void ImageWindow::SetSplitTitles(eSplitIndex index, const QString& title) {
    m_layout->SetSplitTitles(index, title);
}

QColor ImageWindow::BgrColor() const {
    return MasterViewport()->BgrColor();
}

void ImageWindow::SetBgrColor(const QColor& color) {
    m_view.ForEachViewport([&](FastViewport& pane) { pane.SetBgrColor(color); });
}

void ImageWindow::GetSchemeAnts(SpecialScheme& scheme) const {
    MasterViewport()->GetSchemeAnts(scheme);
}

void ImageWindow::SetSchemeAnts(const SpecialScheme& scheme) {
    m_view.ForEachViewport([&](FastViewport& pane) { pane.SetSchemeAnts(scheme); });
}

void ImageWindow::GetSchemeProtect(SpecialScheme& scheme) const {
    MasterViewport()->GetSchemeProtect(scheme);
}

void ImageWindow::SetSchemeProtect(const SpecialScheme& scheme) {
    m_view.ForEachViewport([&](FastViewport& pane) { pane.SetSchemeProtect(scheme); });
}

void ImageWindow::GetSchemeTransparent(SpecialScheme& scheme) const {
    MasterViewport()->GetSchemeTransparent(scheme);
}

void ImageWindow::SetSchemeTransparent(const SpecialScheme& scheme) {
    m_view.ForEachViewport([&](FastViewport& pane) { pane.SetSchemeTransparent(scheme); });
}

void ImageWindow::SetSchemeMaskColor(const QColor& color) {
    m_view.ForEachViewport([&](FastViewport& pane) { pane.SetSchemeMaskColor(color); });
}

void ImageWindow::SetProgressWidget(QWidget* widget, int delayMS) {
    if (widget != ProgressWidget())
        m_layout->SetProgressWidget(widget);
    if (ProgressWidget())
        QTimer::singleShot(delayMS, this, &ImageWindow::ShowProgressWidget);
}

void ImageWindow::ShowProgressWidget() {
    m_layout->ShowProgressWidget();
}

QWidget* ImageWindow::ProgressWidget() const {
    return m_layout->ProgressWidget();
}

void ImageWindow::SetAddonWidget(QWidget* widget) {
    if (widget != AddonWidget())
        m_layout->SetAddonWidget(widget);
}

QWidget* ImageWindow::AddonWidget() const {
    return m_layout->AddonWidget();
}

QHBoxLayout* ImageWindow::InfoBarLayout() const {
    return m_layout->InfoBarLayout();
}

} // namespace Nirax::DataView
