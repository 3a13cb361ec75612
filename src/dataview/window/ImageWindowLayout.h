// Places every child of an image window by hand, and carries out its split modes. The window owns it, and the widgets
// that it creates. GUI thread only.
#pragma once

#include "base/Geometry.h"
#include "dataview/SplitModes.h"

#include <QLayout>
#include <QPointer>

#include <array>
#include <optional>

class QAbstractButton;
class QFrame;
class QPaintEvent;
class QScrollBar;

namespace Nirax::DataView {

class Assistant;
class MultiViewport;
class NativeWindowWidget;

class ImageWindowLayout : public QLayout {
public:
    ImageWindowLayout(QWidget* window, MultiViewport& view);

    /// Before the first geometry pass.
    void SetAssistant(Assistant* assistant) { m_assistant = assistant; }
    QScrollBar* ScrollBar(Qt::Orientation axis) const {
        return axis == Qt::Horizontal ? m_horizontalBar : m_verticalBar;
    }
    QHBoxLayout* InfoBarLayout() const { return m_infoBar; }
    QAbstractButton* Tab(eSplitIndex index) const { return m_tabs.at(index); }
    QFrame* SplitterLine() const { return m_splitter; }

    QWidget* AddonWidget() const { return m_addon; }
    void SetAddonWidget(QWidget* widget);
    QWidget* ProgressWidget() const { return m_progress; }
    void SetProgressWidget(QWidget* widget);
    void ShowProgressWidget();
    /// Whether it had to move.
    bool RefreshProgressPosition();

    void SetSplitMode(eSplitMode mode, eSplitDirection direction);
    void SetSplitDirection(eSplitDirection direction);
    void SetSplitSwapped(bool swapped);
    eSplitIndex TabbedIndex() const { return m_tabbedIndex; }
    /// In the tabbed mode this only checks the tab, and OnTabClicked switches the panes.
    void SetSplitTabbedIndex(eSplitIndex index);
    void OnTabClicked(eSplitIndex index);
    /// The title is an untranslated key of the context "ImageWindow", or empty for none.
    void SetSplitTitles(eSplitIndex index, const QString& title);
    /// Translates the titles again, after a switch of language; a pane without a key keeps its texts.
    void RetranslateTabs();
    /// Puts each pane's title in its outer corner.
    void UpdateTitlesAligment();

    // The divider. A drag starts at a point of the line, and goes on at points of the window.
    bool SplitterCanDrag() const;
    void StartDragSplitter(const IPoint& grab) { m_grab = grab; }
    void DragSplitter(const IPoint& pos);
    void StopDragSplitter(const IPoint& pos);
    double CalcDivide(const IPoint& pos) const;
    void SetDivideFactor(double factor);

    void RefreshGeometry();
    /// After the rulers were switched: the same pass.
    void SetRulers() { RefreshGeometry(); }
    /// Whether the panes carry their titles, which they do while both are shown.
    bool IsNeedTitles() const;
    /// Shows or hides both tab buttons.
    void SetVisibleTabs(bool visible);
    void OnPaint(QPaintEvent* event);

    // It holds no items.
    void addItem(QLayoutItem* item) override { delete item; }
    int count() const override { return 0; }
    QLayoutItem* itemAt(int) const override { return nullptr; }
    QLayoutItem* takeAt(int) override { return nullptr; }
    bool isEmpty() const override { return false; }
    Qt::Orientations expandingDirections() const override { return Qt::Horizontal | Qt::Vertical; }
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void invalidate() override;
    void setGeometry(const QRect& rect) override;

private:
    QSize TotalSize(QSize (QWidget::*sizeOf)() const, const QSize& infoBar) const;
    void PlaceTabs(IRect& area);
    void PlaceScrollBars(IRect& area);
    void PlaceTwoPanes();
    Qt::Orientation SplitAxis() const;

    void CreateSlave();
    void ShowPanes(eSplitIndex previous);
    void FreeSplitAxis();
    void Rearrange();
    void UpdateSplitterLine();
    void UpdateTitles();
    QString TitleText(eSplitIndex index) const;
    /// Puts the translated title on the tab, and on the pane while both panes show.
    void ShowTitle(eSplitIndex index);
    void SetTabbedIndex(eSplitIndex index);

    MultiViewport& m_view;
    Assistant* m_assistant = nullptr;
    std::array<QAbstractButton*, 2> m_tabs{};
    QScrollBar* m_verticalBar = nullptr;
    QScrollBar* m_horizontalBar = nullptr;
    QHBoxLayout* m_infoBar = nullptr;
    QWidget* m_joint = nullptr;
    QFrame* m_splitter = nullptr;
    QPointer<QWidget> m_addon;
    QPointer<QWidget> m_progress;
    NativeWindowWidget* m_progressHost = nullptr;
    QPointer<QWidget> m_progressAnchor; ///< The pane the progress widget lies over: the active one, or the first.

    std::array<QString, 2> m_titles{paneTitleKeys[SplitIndexMaster], paneTitleKeys[SplitIndexSlave]};
    eSplitIndex m_tabbedIndex = SplitIndexMaster;
    std::optional<IPoint> m_grab;
    IRect m_viewArea; ///< What the last geometry pass left for the panes.
};

} // namespace Nirax::DataView
