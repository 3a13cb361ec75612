#include "formatui/dialog/NiraxFileDialog.h"

#include "formatui/dialog/FileDialogState.h"
#include "formatui/dialog/FileDialogThumbView.h"
#include "formatui/dialog/FileDialogWidgets.h"
#include "formatui/dialog/NiraxFileDialogCommon.h"
#include "platform/MountWatcher.h"
#include "style/StyleManager.h"
#include "ui_NiraxFileDialog.h"

#include <QHeaderView>

namespace Nirax::Document::FileFormat {

using Detail::lastVisited;

// ---- The saved state ----------------------------------------------------------------------------------------------

QByteArray NiraxFileDialog::saveState() const {
    FileDialogState state;
    state.splitter = m_ui->splitter->saveState();
    for (const QUrl& url : sidebarUrls())
        if (!m_mountWatcher->isVolume(url.toLocalFile()))
            state.places << url;
    state.history = history();
    state.lastFolder = lastVisited();
    state.header = m_ui->treeView->header()->saveState();
    state.viewMode = viewMode();
    state.geometry = saveGeometry();
    state.thumbnailSize = m_ui->m_Header->GetValue();
    return state.encode();
}

bool NiraxFileDialog::restoreState(const QByteArray& bytes) {
    const std::optional<FileDialogState> state = FileDialogState::decode(bytes);
    if (!state)
        return false;
    // A part refused leaves what came before it applied; the first showing lays out only what is still missing.
    m_restored = {};
    m_restored.geometry = restoreGeometry(state->geometry);
    m_restored.splitter = m_ui->splitter->restoreState(state->splitter);
    if (!m_restored.splitter)
        return false;
    m_ui->splitter->setHandleWidth(int(2 * Style::StyleManager::StyleScale()));
    QList<int> sizes = m_ui->splitter->sizes();
    if (sizes.size() >= 2 && sizes[0] == 0 && sizes[1] == 0) {
        for (int i = 0; i < sizes.size(); ++i)
            sizes[i] = m_ui->splitter->widget(i)->sizeHint().width();
        m_ui->splitter->setSizes(sizes);
    }
    setSidebarUrls(volumeUrls() + existingPlaces(withUsualPlaces(state->places)));
    QStringList recent = state->history;
    while (recent.size() > 5)
        recent.removeFirst();
    setHistory(recent);
    setDirectory(lastVisited().isEmpty() ? state->lastFolder : lastVisited());
    m_restored.header = m_ui->treeView->header()->restoreState(state->header);
    if (!m_restored.header)
        return false;
    m_ui->m_Header->SetRange(minThumbnailSize, maxThumbnailSize);
    m_ui->m_Header->SetValue(state->thumbnailSize);
    // Only the three views are modes: any other stored number shows thumbnails, as a fresh dialog does.
    const qint32 mode = state->viewMode;
    setViewMode(mode == Detail || mode == List ? ViewMode(mode) : Thumbnails);
    return true;
}

} // namespace Nirax::Document::FileFormat
