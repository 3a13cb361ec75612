// The list of the files opened last, which lives in the settings, and its menu. GUI thread.
#pragma once

#include <QObject>
#include <QStringList>

class QMenu;

namespace Nirax {

class RecentFiles : public QObject {
    Q_OBJECT

public:
    /// The menu becomes a child of the window.
    explicit RecentFiles(QWidget* window);

    /// The newest first, and at most "recentCount" of them.
    static QStringList paths();
    void add(const QString& path);

    /// Always the same object, brought up to date. It is disabled while the list is empty.
    QMenu* menu();

signals:
    void chosen(const QString& path);

private:
    QMenu* m_menu;
    QStringList m_listed;
};

} // namespace Nirax
