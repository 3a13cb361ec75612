// The changes of an image window's split: mode, direction, order, tab, titles and divider.
#include "dataview/Axes.h"
#include "dataview/MultiViewport.h"
#include "dataview/aids/Assistant.h"
#include "dataview/window/ImageWindowLayout.h"
#include "dataview/window/NativeWindowWidget.h"
#include "gpu/FastViewport.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFrame>

namespace Nirax::DataView {

using GPU::FastViewport;

namespace {

constexpr double leastShare = 0.1;
constexpr double mostShare = 0.9;

/// Keeps the steps of a rearrangement from being taken for changes of the view.
class Quiet {
public:
    explicit Quiet(MultiViewport& view) : m_view(view) { view.LockSignalPropagation(); }
    Quiet(const Quiet&) = delete;
    Quiet& operator=(const Quiet&) = delete;
    ~Quiet() { m_view.UnlockSignalPropagation(); }

private:
    MultiViewport& m_view;
};

/// Titles sit in the outer corners.
Qt::Alignment titleCorner(bool isFirst, bool isStacked) {
    if (isStacked)
        return Qt::AlignLeft | (isFirst ? Qt::AlignTop : Qt::AlignBottom);
    return Qt::AlignBottom | (isFirst ? Qt::AlignLeft : Qt::AlignRight);
}

} // namespace

void ImageWindowLayout::SetSplitMode(eSplitMode mode, eSplitDirection direction) {
    {
        const Quiet quiet(m_view);
        const eSplitMode old = m_view.SplitMode();
        if (mode != SplitSingle && !m_view.Viewport(SplitIndexSlave))
            CreateSlave();
        m_view.SetSplitMode(mode);
        m_view.SetSplitDirection(direction);
        if (old == SplitDivided && mode != SplitDivided)
            m_view.ResetUnitPivot();
        if (!ShowsTwoPanes(mode))
            m_view.SetActiveIndex(mode == SplitTabbed ? m_tabbedIndex : SplitIndexMaster);

        ShowPanes(old == SplitTabbed ? m_tabbedIndex : SplitIndexMaster);
        for (QAbstractButton* tab : m_tabs)
            tab->setVisible(mode == SplitTabbed);
        UpdateSplitterLine();
        UpdateTitles();
        RefreshGeometry();
        m_view.RefreshDefferedImageTransform();
        m_assistant->SetSplitMode(mode);
    }
    m_view.emitSetBaseImage();
    m_view.emitViewportMoved();
}

void ImageWindowLayout::CreateSlave() {
    const FastViewport* master = m_view.Viewport(SplitIndexMaster);
    auto* slave = new FastViewport(parentWidget());
    slave->setObjectName("ImageWindowSlaveViewport");
    slave->hide();
    slave->setMouseTracking(master->hasMouseTracking());
    slave->SetBgrColor(master->BgrColor());
    m_view.SetViewport(SplitIndexSlave, slave);
    if (m_progressHost)
        m_progressHost->raise();
}

/// Shows the panes of the new mode, with the view that `previous` had.
void ImageWindowLayout::ShowPanes(eSplitIndex previous) {
    const eSplitMode mode = m_view.SplitMode();
    if (mode == SplitDivided) {
        FreeSplitAxis();
        m_view.SetUnitPivot(previous);
    } else {
        m_view.DefferedSyncViewports(previous, mode == SplitSideBySide ? SplitIndexNone : m_view.ActiveIndex());
    }
    m_view.ForEachViewport([&](FastViewport& pane) {
        pane.SetDestroyContextOnHide(true);
        pane.setVisible(ShowsTwoPanes(mode) || &pane == m_view.ActiveViewport());
        pane.SetDestroyContextOnHide(mode != SplitTabbed); // Tabs keep their textures, to be flipped at once.
    });
}

/// The panes of a divided view do not keep the image in sight along the split: the split view does, for both.
void ImageWindowLayout::FreeSplitAxis() {
    const auto axis = m_view.IsStacked() ? FastViewport::FreeVertical : FastViewport::FreeHorizontal;
    m_view.ForEachViewport([&](FastViewport& pane) { pane.SetSpecialPivot(axis); });
}

void ImageWindowLayout::SetSplitDirection(eSplitDirection direction) {
    if (direction == m_view.SplitDirection())
        return;
    m_view.SetSplitDirection(direction);
    if (m_view.SplitMode() == SplitDivided)
        FreeSplitAxis();
    if (ShowsTwoPanes(m_view.SplitMode()))
        Rearrange();
}

void ImageWindowLayout::SetSplitSwapped(bool swapped) {
    if (swapped == m_view.SplitSwapped())
        return;
    m_view.SetSplitSwapped(swapped);
    if (m_view.SplitMode() == SplitDivided)
        m_view.SetDivideFactor(1 - m_view.DivideFactor()); // The divider stays where it is.
    if (m_view.SplitMode() != SplitSingle)
        Rearrange();
}

void ImageWindowLayout::Rearrange() {
    {
        const Quiet quiet(m_view);
        UpdateSplitterLine();
        UpdateTitlesAligment();
        RefreshGeometry();
        m_view.RefreshDefferedImageTransform();
    }
    if (ShowsTwoPanes(m_view.SplitMode())) {
        m_view.emitViewportMoved();
        m_view.EmitDefferedUpdate(false);
    }
}

void ImageWindowLayout::UpdateSplitterLine() {
    const bool isStacked = m_view.IsStacked();
    QPalette colors = m_splitter->palette();
    colors.setColor(QPalette::WindowText, SplitterCanDrag() ? Qt::lightGray : Qt::darkGray);
    m_splitter->setPalette(colors);
    m_splitter->setCursor(!SplitterCanDrag() ? Qt::ArrowCursor : isStacked ? Qt::SplitVCursor : Qt::SplitHCursor);
    m_splitter->setFrameShape(isStacked ? QFrame::HLine : QFrame::VLine);
    m_splitter->setFrameShadow(QFrame::Plain);
    m_splitter->setVisible(ShowsTwoPanes(m_view.SplitMode()));
}

void ImageWindowLayout::SetSplitTitles(eSplitIndex index, const QString& title) {
    if (m_titles.at(index) == title)
        return;
    m_titles[index] = title;
    ShowTitle(index);
}

void ImageWindowLayout::RetranslateTabs() {
    for (eSplitIndex index : splitIndices) {
        if (!m_titles[index].isEmpty())
            ShowTitle(index);
    }
}

QString ImageWindowLayout::TitleText(eSplitIndex index) const {
    const QString& key = m_titles.at(index);
    return key.isEmpty() ? QString() : QCoreApplication::translate("ImageWindow", key.toUtf8().constData());
}

void ImageWindowLayout::ShowTitle(eSplitIndex index) {
    Tab(index)->setText(TitleText(index));
    if (FastViewport* pane = m_view.Viewport(index); pane && IsNeedTitles())
        pane->SetTitle(TitleText(index));
}

bool ImageWindowLayout::IsNeedTitles() const {
    return ShowsTwoPanes(m_view.SplitMode());
}

void ImageWindowLayout::SetVisibleTabs(bool visible) {
    for (QAbstractButton* tab : m_tabs) {
        if (tab->isHidden() == visible)
            tab->setVisible(visible);
    }
}

// A pane without a title key keeps what it shows.
void ImageWindowLayout::UpdateTitles() {
    for (eSplitIndex index : splitIndices) {
        FastViewport* pane = m_view.Viewport(index);
        if (!pane || m_titles[index].isEmpty())
            continue;
        pane->SetTitle(IsNeedTitles() ? TitleText(index) : QString());
    }
    UpdateTitlesAligment();
}

// A pane places its title again on each paint, so only a change of corner is passed on.
void ImageWindowLayout::UpdateTitlesAligment() {
    if (!IsNeedTitles())
        return;
    for (eSplitIndex index : splitIndices) {
        FastViewport* pane = m_view.Viewport(index);
        if (!pane)
            continue;
        TitleScheme scheme;
        pane->GetTitleScheme(scheme);
        const Qt::Alignment corner = titleCorner(index == m_view.FirstIndex(), m_view.IsStacked());
        if (scheme.alignment == corner)
            continue;
        scheme.alignment = corner;
        pane->SetTitleScheme(scheme);
    }
}

void ImageWindowLayout::SetTabbedIndex(eSplitIndex index) {
    m_tabbedIndex = index;
    for (eSplitIndex each : splitIndices) {
        QFont font; // Only the weight is set, so the rest follows the style.
        font.setBold(each == index);
        Tab(each)->setFont(font);
    }
}

void ImageWindowLayout::SetSplitTabbedIndex(eSplitIndex index) {
    if (m_view.SplitMode() != SplitTabbed)
        SetTabbedIndex(index);
    Tab(index)->setChecked(true);
}

void ImageWindowLayout::OnTabClicked(eSplitIndex index) {
    {
        const Quiet quiet(m_view);
        m_view.DefferedSyncViewports(m_tabbedIndex, index);
        SetTabbedIndex(index);
        m_view.SetActiveIndex(index);
        m_view.Viewport(index)->show();
        m_view.Viewport(OtherPane(index))->hide();
        m_view.RefreshDefferedImageTransform();
    }
    m_view.emitSetBaseImage();
}

bool ImageWindowLayout::SplitterCanDrag() const {
    return m_view.SplitMode() == SplitDivided;
}

void ImageWindowLayout::DragSplitter(const IPoint& pos) {
    if (m_grab)
        SetDivideFactor(CalcDivide(pos));
}

void ImageWindowLayout::StopDragSplitter(const IPoint& pos) {
    DragSplitter(pos);
    m_grab.reset();
}

double ImageWindowLayout::CalcDivide(const IPoint& pos) const {
    const double position = oriented(SplitAxis(), pos - m_viewArea.topLeft() - m_grab.value_or(IPoint())).x;
    const int span = std::max(1, oriented(SplitAxis(), m_viewArea).width() - splitterWidth);
    const double firstShare = std::clamp(position / span, leastShare, mostShare);
    return m_view.SplitSwapped() ? firstShare : 1 - firstShare;
}

void ImageWindowLayout::SetDivideFactor(double factor) {
    factor = std::clamp(factor, leastShare, mostShare);
    if (std::abs(factor - m_view.DivideFactor()) <= 1e-6)
        return;
    m_view.SetDivideFactor(factor);
    if (SplitterCanDrag()) {
        RefreshGeometry();
        m_view.OnSyncSyncViewportsManual();
    }
}

} // namespace Nirax::DataView
