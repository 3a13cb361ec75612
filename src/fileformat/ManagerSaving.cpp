// Saving through the registry: the options for a picture, and the write that harms no existing file.
#include "fileformat/FileFormatManager.h"
#include "fileformat/ReplacementFile.h"

#include <QScopedValueRollback>

namespace Nirax::Document::FileFormat {

SaveOptionsPtr FileFormatManager::makeOptions(QIODevice* device, const QString& path, const QString& extension,
                                              const PixelPlane& plane, const shared_ptr<MetaData>& metaData,
                                              bool native) const {
    const FileFormatBase* format = GetCodec(extension, eAction::Save, saveSizeOf(plane), true);
    SaveOptionsPtr options = format ? format->MakeSaveOptions(plane, metaData, native) : nullptr;
    if (options) {
        options->device = device;
        options->fileName = path;
        format->FinalizeSaveOptions(options, plane, plane.profile(), metaData);
    }
    return options;
}

SaveOptionsPtr FileFormatManager::makeDocumentOptions(QIODevice* device, const QString& path, const QString& extension,
                                                      const snapshots_t& snapshots, const PixelPlane& plane,
                                                      bool native) const {
    const FileFormatBase* format = GetCodec(extension, eAction::Save, saveSizeOf(plane), true);
    SaveOptionsPtr options = format ? format->MakeSaveOptions(snapshots, plane, native) : nullptr;
    if (options) {
        options->device = device;
        options->fileName = path;
        format->FinalizeSaveOptions(options, snapshots, plane);
    }
    return options;
}

SaveOptionsPtr FileFormatManager::GetNativeSaveOptions(const QString& path, const snapshots_t& snapshots,
                                                       const PixelPlane& plane) const {
    return makeDocumentOptions(nullptr, path, path.section('.', -1), snapshots, plane, true);
}

SaveOptionsPtr FileFormatManager::GetSaveOptions(QIODevice* device, const QString& extension,
                                                 const snapshots_t& snapshots, const PixelPlane& plane) const {
    SaveOptionsPtr options = makeDocumentOptions(device, {}, extension, snapshots, plane, false);
    if (!options)
        fail(errorText(ErrorText::BadFileFormat));
    return options;
}

SaveOptionsPtr FileFormatManager::GetNativeSaveOptions(const QString& path, const PixelPlane& plane,
                                                       const shared_ptr<MetaData>& metaData) const {
    return makeOptions(nullptr, path, path.section('.', -1), plane, metaData, true);
}

SaveOptionsPtr FileFormatManager::GetNativeSaveOptions(QIODevice* device, const QString& extension,
                                                       const PixelPlane& plane,
                                                       const shared_ptr<MetaData>& metaData) const {
    return makeOptions(device, {}, extension, plane, metaData, true);
}

SaveOptionsPtr FileFormatManager::GetSaveOptions(QIODevice* device, const QString& extension, const PixelPlane& plane,
                                                 const shared_ptr<MetaData>& metaData) const {
    SaveOptionsPtr options = makeOptions(device, {}, extension, plane, metaData, false);
    if (!options)
        fail(errorText(ErrorText::BadFileFormat));
    return options;
}

bool FileFormatManager::write(const SaveOptionsPtr& options, ProgressData* progress) const {
    const FileFormatBase& format = *options->format;
    format.ClearLastError();
    if (format.ConvertDataToCaps(options) && format.Save(options, progress))
        return true;
    return fail(format.LastError().isEmpty() ? errorText(ErrorText::WriteError) : format.LastError());
}

bool FileFormatManager::writeFile(const SaveOptionsPtr& options, ProgressData* progress) const {
    ReplacementFile file(options->fileName);
    if (!file.open())
        return fail(file.error());
    const QScopedValueRollback target(options->device, file.device());
    return write(options, progress) && (file.commit() || fail(file.error()));
}

bool FileFormatManager::Save(const SaveOptionsPtr& options, ProgressData* progress) const {
    if (!options)
        return false;
    if (!(options->device ? write(options, progress) : writeFile(options, progress)))
        return false;
    m_lastError.clear();
    m_lastSavedFileName = options->fileName;
    return true;
}

} // namespace Nirax::Document::FileFormat
