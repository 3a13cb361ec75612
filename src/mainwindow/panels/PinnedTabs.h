// A tab bar that stands in for a tab widget's own, outside the scroll area that holds the widget, so that the tabs
// stay in place while the pages scroll. It shows while the tab widget's panel does. The window owns it; GUI thread.
#pragma once

#include <QPointer>
#include <QTabBar>
#include <QTabWidget>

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
    QPointer<QTabWidget> m_tabs; ///< Goes before its parent, which still sends events while its children go.
};

} // namespace Nirax
