// The picture in the window, in all its states: as it was loaded, as the effect reads it (the source, which a crop
// replaces), as the effect rendered it, as it was retouched (data().resultPlane), and as it is shown and saved
// (data().resultPyramid). All are 8-bit sRGB with Alpha, and stay at their addresses. The workbench owns it; GUI
// thread.
#pragma once

#include "effect/DataUtils.h"
#include "effect/VirnOption.h"
#include "metadata/MetaData.h"

#include <optional>

namespace Nirax {

/// What loading a file gives.
struct LoadedPicture {
    QString path;
    ISize fileSize;
    DataStorage::PixelPlane plane; ///< A working image, perhaps smaller than the file.
    Document::shared_ptr<Document::MetaData> metaData;
    QString warning; ///< What the reader found wrong with a file that it could read, such as a part missing.
};

class OpenPicture : public QObject {
    Q_OBJECT

public:
    OpenPicture();

    bool isEmpty() const { return m_loaded.plane.isEmpty(); }
    const LoadedPicture& loaded() const { return m_loaded; }
    DataUtils& data() { return m_data; }
    const DataUtils& data() const { return m_data; }

    /// The result of the last finished run, untouched by brushes and decorations.
    const DataStorage::PixelPlane& effectResult() const { return m_effectResult; }

    /// The source's share of the opened file's full size.
    ISize saveSize() const;

    bool hasResult() const { return m_resultOption.has_value(); }
    bool hasResultFor(const VirnOption& option) const { return m_resultOption == option; }

    /// Every change of the result pyramid counts, whoever makes it.
    bool hasUnsavedResult() const { return hasResult() && m_savedChanges != m_changes; }
    /// How often the result has changed: a save takes this with its picture, and a change after that stays unsaved.
    quint64 resultChanges() const { return m_changes; }
    /// The result as it was after that many changes is in a file.
    void markSaved(quint64 changes) { m_savedChanges = changes; }

    /// Both drop the result. A new file also empties the whole picture's cache; a new source, such as a crop of
    /// the same picture, only makes both caches compute their stages again.
    void open(LoadedPicture picture);
    void setSource(const DataStorage::PixelPlane& plane);

    /// Takes the work plane, which was rendered with that option, as the result.
    void acceptResult(const VirnOption& option);

signals:
    /// Whoever reads the source or the caches on another thread stops now.
    void sourceAboutToChange();
    void sourceChanged();

    /// After sourceChanged(), for a new file.
    void opened();

    /// The result plane and pyramid hold the new effect result.
    void resultAccepted();

private:
    /// Between sourceAboutToChange() and sourceChanged(), with the caches already told.
    void replaceSource(const DataStorage::PixelPlane& plane);

    LoadedPicture m_loaded;
    DataUtils m_data;
    DataStorage::PixelPlane m_effectResult;
    std::optional<VirnOption> m_resultOption;
    quint64 m_changes = 0;
    quint64 m_savedChanges = 0;
};

} // namespace Nirax
