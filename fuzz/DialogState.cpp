// The layout that the own file dialog keeps in the settings between runs: read as a record, and restored into one
// dialog, whose splitter, header and window take their parts of the bytes.
#include "formatui/dialog/FileDialogState.h"
#include "formatui/dialog/NiraxFileDialog.h"
#include "support/Sandbox.h"
#include "support/Target.h"

#include <QCoreApplication>
#include <QDir>

namespace Nirax::Fuzz {
namespace {

using Document::FileFormat::FileDialogState;
using Document::FileFormat::NiraxFileDialog;

/// One dialog for the whole run: making one starts its workers. It lives to the end of the process.
NiraxFileDialog& dialog() {
    static NiraxFileDialog* const shown = [] {
        // The folder that a restored layout opens: the one last visited wins over the stored one, so that no input
        // sends the dialog through the disk.
        const QString folder = Test::scratchPath("folder");
        QDir().mkpath(folder);
        NiraxFileDialog::setLastVisitedDirectory(folder);
        return new NiraxFileDialog(nullptr);
    }();
    return *shown;
}

FileDialogState stateOf(qint32 viewMode, qint32 thumbnailSize) {
    FileDialogState state;
    state.places = {QUrl::fromLocalFile("/home/me/Pictures"), QUrl("https://example.com/a?b#c"), QUrl()};
    state.history = {"/a", QString::fromUtf8("/caf\u00e9"), "/b", "/c", "/d", "/e", "/f"};
    state.lastFolder = "/home/me";
    state.viewMode = viewMode;
    state.thumbnailSize = thumbnailSize;
    return state;
}

} // namespace

QByteArrayList seeds() {
    // The parts that the toolkit reads, as a dialog writes them, in every view.
    QByteArrayList records;
    for (const auto mode : {NiraxFileDialog::Detail, NiraxFileDialog::List, NiraxFileDialog::Thumbnails}) {
        dialog().setViewMode(mode);
        records << dialog().saveState();
    }
    dialog().resize(700, 500);
    records << dialog().saveState();
    records << stateOf(0, 96).encode() << stateOf(7, 4000).encode() << stateOf(-1, -5).encode();
    return records;
}

QByteArrayList samples() {
    return {};
}

bool attack(const QByteArray& bytes) {
    const std::optional<FileDialogState> state = FileDialogState::decode(bytes);
    if (state) {
        const QByteArray written = state->encode();
        const std::optional<FileDialogState> again = FileDialogState::decode(written);
        insist(again && again->encode() == written, "a layout that was read is written back the same");
    }
    const bool restored = dialog().restoreState(bytes);
    insist(!restored || state, "only a layout that reads is restored");
    const int mode = dialog().viewMode();
    insist(mode >= NiraxFileDialog::Detail && mode <= NiraxFileDialog::Thumbnails, "the view is one of the three");
    const int size = dialog().ThumbnailSize();
    insist(size >= NiraxFileDialog::minThumbnailSize && size <= NiraxFileDialog::maxThumbnailSize,
           "thumbnails keep to their range");
    insist(dialog().history().size() <= 6, "the history keeps five places and the folder shown");
    QCoreApplication::sendPostedEvents();
    return state.has_value();
}

} // namespace Nirax::Fuzz
