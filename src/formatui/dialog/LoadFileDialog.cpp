#include "formatui/dialog/LoadFileDialog.h"

#include "fileformat/FileFormatManager.h"
#include "settings/Locations.h"

#include <QCoreApplication>
#include <QFileDialog>

namespace Nirax::Document::FileFormat {
namespace {

QString usableStartPath(const QString& path) {
    const QFileInfo info(path);
    return !path.isEmpty() && info.absoluteDir().exists() ? info.absoluteFilePath()
                                                          : Locations::existingOrHome(Locations::userDocumentsFolder());
}

QStringList openFilters(const FileFormatManager& manager) {
    QStringList filters;
    if (manager.Formats().size() > 1) {
        const QString patterns = manager.SupportedExtensions(FileFormatManager::eAction::Open).join(' ');
        filters.append(QCoreApplication::translate("FileFormat", "Image types") + " (" + patterns + ')');
    }
    for (const auto& format : manager.Formats())
        if (!patternsOf(*format).isEmpty())
            filters.append(QString::fromUtf8(format->SupportedExtensions()));
    filters.append(QStringLiteral("All files (*)"));
    return filters;
}

} // namespace

LoadFileDialog::LoadFileDialog(QWidget* parent, const FileFormatManager* manager, const QString& startPath,
                               bool singleFile)
    : m_parent(parent), m_startPath(usableStartPath(startPath)), m_singleFile(singleFile),
      m_filters(openFilters(*manager)) {}

bool LoadFileDialog::exec() {
    const QString filter = m_filters.join(";;");
    if (m_singleFile) {
        const QString title = QCoreApplication::translate("FileFormat", "Select file to open");
        m_files = {QFileDialog::getOpenFileName(m_parent, title, m_startPath, filter)};
    } else {
        const QString title = QCoreApplication::translate("FileFormat", "Select one or more files to open");
        m_files = QFileDialog::getOpenFileNames(m_parent, title, m_startPath, filter);
    }
    m_files.removeAll(QString());
    for (QString& file : m_files)
        file = QFileInfo(file).absoluteFilePath();
    return !m_files.isEmpty();
}

} // namespace Nirax::Document::FileFormat
