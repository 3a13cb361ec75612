// A tab bar that stands in for a tab widget's own, outside the scroll area that holds the widget, so that the tabs
// stay in place while the pages scroll. It shows while the tab widget's panel does. The window owns it; GUI thread.
#pragma once

#include <QPointer>
#include <QTabBar>

class QScrollArea;
class QTabWidget;

namespace Nirax {

class PinnedTabs : public QTabBar {
    Q_OBJECT

public:
    PinnedTabs(QTabWidget* tabs, QWidget* parent);

    /// After the tab widget was translated.
    void copyTexts();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QTabWidget> m_tabs;
    const QObject* m_panel; ///< Compared only: its events come also while it is destroyed.
};

/// The pinned tabs over the scroll area of their pages, in the place of the area. It asks for the tabs' room also while
/// they are hidden, so that a panel without them, shown in the area, leaves the panels beside it their heights.
class PinnedPages : public QWidget {
public:
    /// Takes the area's place in its parent's layout.
    PinnedPages(PinnedTabs* tabs, QScrollArea* area);

    QSize sizeHint() const override;

private:
    PinnedTabs* m_tabs;
};

} // namespace Nirax
