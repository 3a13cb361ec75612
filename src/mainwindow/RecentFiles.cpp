#include "mainwindow/RecentFiles.h"

#include "formatui/dialog/DisplayNames.h"
#include "mainwindow/Preferences.h"

#include <QFileInfo>
#include <QMenu>

namespace Nirax {
namespace {

constexpr char listKey[] = "recentFiles";

} // namespace

RecentFiles::RecentFiles(QWidget* window) : m_menu(new QMenu(window)) {
    m_menu->setEnabled(false);
    m_menu->setToolTipsVisible(true);
    connect(m_menu, &QMenu::triggered, this, [this](const QAction* entry) { emit chosen(entry->data().toString()); });
}

QStringList RecentFiles::paths() {
    return applicationSettings().value(listKey).toStringList().mid(0, Preferences::recentCount.value());
}

void RecentFiles::add(const QString& path) {
    QStringList list = applicationSettings().value(listKey).toStringList();
    list.removeAll(path);
    list.prepend(path);
    applicationSettings().setValue(listKey, list.mid(0, Preferences::recentCount.maximum));
}

QMenu* RecentFiles::menu() {
    if (const QStringList current = paths(); current != m_listed) {
        m_listed = current;
        m_menu->clear();
        for (const QString& path : current) {
            QAction* entry = m_menu->addAction(QFileInfo(path).fileName().replace('&', "&&"));
            Document::FileFormat::showNamesAsTheyAre(*entry);
            entry->setData(path);
            entry->setToolTip(path);
        }
        m_menu->setEnabled(!current.isEmpty());
    }
    return m_menu;
}

} // namespace Nirax
