// What a copy or a drag of document data carries: not pixels, but a record of what was copied (the document state,
// the selection, the channels and the layers), from which the pixels are made when somebody asks. The clipboard
// object also offers them to other programs as a picture. GUI thread only.
#pragma once

#include "datastorage/planes/PixelPlane.h"
#include "document/DocumentData.h"

#include <QMimeData>

namespace Nirax::Document {

class WorkSpace;
class Selection;

class DataCursor {
public:
    DataCursor(const WorkSpace* workspace, const DocumentData::ptr_t& document, unsigned selectionId,
               const DataStorage::ChannelSet& channels, const ActiveLayers& layers);

    /// Makes the pixels that the record names. False, with `out` unchanged, when there is nothing to make. A
    /// composition of named layers keeps the document that it prepared, so the next one composes it directly.
    bool Calculate(DataStorage::PixelPlane& out) const;

    const WorkSpace* workspace;
    mutable DocumentData::ptr_t document;
    unsigned selectionId = 0;
    DataStorage::ChannelSet channels;
    mutable ActiveLayers layers;

private:
    bool calculateColor(DataStorage::PixelPlane& out, const DataStorage::ChannelSet& color,
                        const shared_ptr<Selection>& selection) const;
    bool calculateSpecial(DataStorage::PixelPlane& out, const DataStorage::ChannelSet& special,
                          const shared_ptr<Selection>& selection) const;
    unsigned singleLayer() const { return layers.ids.size() == 1 ? layers.ids.front() : 0; }
};

/// Cuts a canvas-sized plane to a selection: Alpha times the selection, then the plane shrunk to the selection's
/// bounds. A plane without Alpha gets the selection as its Alpha.
void ApplySelection(DataStorage::PixelPlane& plane, const shared_ptr<Selection>& selection);

/// The program's own clipboard data; other programs get the pixels as a picture, made on their first request.
class ClipboardMimeData : public QMimeData, public Document::DataCursor {
    Q_OBJECT

public:
    static constexpr const char* documentFormat = "application/nirax-document-clipboard";
    static constexpr const char* imageFormat = "application/x-qt-image";
    /// Above this many bytes of pixels, the picture for other programs is scaled down.
    static constexpr qint64 imageByteLimit = 209'715'200;

    ClipboardMimeData(const WorkSpace* workspace, const DocumentData::ptr_t& document, unsigned selectionId,
                      const DataStorage::ChannelSet& channels, const ActiveLayers& layers);

    QStringList formats() const override;
    bool hasFormat(const QString& mimeType) const override { return formats().contains(mimeType); }
    /// The pixels, calculated on the first call.
    const DataStorage::PixelPlane& ResultPlane() const;
    /// The size of the picture for other programs: the result's, or smaller above the byte limit.
    static ISize ImageSize(const ISize& size, int pixelBytes);

protected:
    QVariant retrieveData(const QString& format, QMetaType type) const override;

private:
    mutable int m_imageState = 1;
    mutable DataStorage::PixelPlane m_result;
};

/// A drag of document data inside the program; it calculates its pixels anew at every drop.
class DragAndDropMimeData : public QMimeData, public Document::DataCursor {
    Q_OBJECT

public:
    static constexpr const char* dragFormat = "application/nirax-document-drag&drop";

    DragAndDropMimeData(const WorkSpace* workspace, const DocumentData::ptr_t& document, unsigned selectionId,
                        const DataStorage::ChannelSet& channels, const ActiveLayers& layers);

    QStringList formats() const override;
    bool hasFormat(const QString& mimeType) const override { return formats().contains(mimeType); }
};

/// The record that a MIME object carries, when it is one of the two above; null otherwise.
const DataCursor* CursorOf(const QMimeData* data);

} // namespace Nirax::Document
