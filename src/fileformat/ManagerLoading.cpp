// Loading through the registry: the formats are tried in turn until one takes the file as its own.
#include "fileformat/FileFormatManager.h"

#include <QFile>
#include <QFileInfo>

namespace Nirax::Document::FileFormat {
namespace {

auto planeLoader(PixelPlane& plane, shared_ptr<MetaData>& metaData, QImage* thumbnail, ProgressData* progress) {
    return [=, &plane, &metaData](const FileFormatBase& format, QIODevice* device, SmartPtr<cProfile>& profile) {
        return format.LoadPlane(device, plane, profile, metaData, thumbnail, progress);
    };
}

auto rawLoader(PixelPlane& plane, shared_ptr<MetaData>& metaData, ProgressData* progress) {
    return [=, &plane, &metaData](const FileFormatBase& format, QIODevice* device, SmartPtr<cProfile>& profile) {
        return format.LoadRawData(device, plane, profile, metaData, progress);
    };
}

/// Gives each try a null profile of its own, and the plane that of the try which succeeds.
auto keepingProfile(PixelPlane& plane, const auto& loader) {
    return [&](const FileFormatBase& format, QIODevice* device) {
        SmartPtr<cProfile> profile;
        if (!loader(format, device, profile))
            return false;
        plane.setProfile(profile);
        return true;
    };
}

auto metaInfoLoader(shared_ptr<MetaData>& metaData) {
    return [&](const FileFormatBase& format, QIODevice* device) { return format.LoadMetaInfo(device, metaData); };
}

auto thumbnailLoader(QImage& image, unsigned size, ProgressData* progress) {
    return [=, &image](const FileFormatBase& format, QIODevice* device) {
        return format.LoadThumbnail(device, image, size, progress);
    };
}

/// Changes the metadata of the document that a load appended: the current snapshot's.
void changeLoadedMetaData(snapshots_t& snapshots, const std::function<void(shared_ptr<MetaData>&)>& change) {
    const SnapshotInfo* snapshot = currentSnapshot(snapshots);
    if (!snapshot || !snapshot->document)
        return;
    DocumentData* document = const_cast<SnapshotInfo*>(snapshot)->document.rw();
    shared_ptr<MetaData> metaData = document->GetMetaData();
    change(metaData);
    document->SetMetaData(metaData);
}

} // namespace

void SetTimeTags(shared_ptr<MetaData>& metaData, const QDateTime& creation, const QDateTime& modification) {
    if (!metaData)
        return;
    const auto stamp = [&](const char* name, const QVariant& recorded, const QDateTime& otherwise) {
        MetaDataSection* standard = metaData.rw()->rwGetSection("/STD").rw();
        if (const QDateTime time = recorded.isValid() ? recorded.toDateTime() : otherwise; time.isValid())
            standard->SetValue(name, time);
    };
    stamp("DateTime", metaData->GetValue("/TMP/IFD0", "DateTime"), modification);
    stamp("CreationDate", metaData->GetValue("/EXIF", "DateTimeOriginal"), creation);
}

bool FileFormatManager::tryFormats(QIODevice* device, OnFailure onFailure, const Attempt& attempt) const {
    const QString foreignFile = errorText(ErrorText::BadFileFormat);
    m_lastWarning.clear();
    if (!device->isSequential() && device->size() == 0)
        return fail(errorText(ErrorText::EmptyFile));
    // Where the formats go on after one that took the file as its own failed, its reason is the one that counts.
    QString firstReason;
    for (const auto& format : m_formats) {
        format->ClearLastError();
        if (attempt(*format, device)) {
            m_lastWarning = format->LastWarning();
            return true;
        }
        const QString& error = format->LastError();
        const bool claimed = !error.isEmpty() && !error.contains(foreignFile);
        if (claimed && (onFailure == OnFailure::Stop || format->RefusalIsFinal()))
            return fail(error);
        if (claimed && firstReason.isEmpty())
            firstReason = error;
        device->seek(0);
    }
    return fail(firstReason.isEmpty() ? errorText(ErrorText::NotAPicture) : firstReason);
}

bool FileFormatManager::tryFile(const QString& path, OnFailure onFailure, const Attempt& attempt) const {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(file.errorString());
    GetCodec(path.section('.', -1), eAction::Open, 0, false);
    return tryFormats(&file, onFailure, attempt);
}

bool FileFormatManager::knowsExtension(const QString& extension) const {
    return GetCodec(extension, eAction::Open, 0, true) || fail(errorText(ErrorText::BadFileFormat));
}

bool FileFormatManager::loaded(const QString& path) const {
    m_lastError.clear();
    m_lastLoadedFileName = path;
    return true;
}

bool FileFormatManager::loadFile(const QString& path, PixelPlane& plane, shared_ptr<MetaData>& metaData,
                                 const PixelLoader& loader) const {
    if (!tryFile(path, OnFailure::Stop, keepingProfile(plane, loader)))
        return false;
    const QFileInfo info(path);
    SetTimeTags(metaData, info.birthTime().isValid() ? info.birthTime() : info.lastModified(), info.lastModified());
    if (metaData)
        metaData.rw()->SetValue("/TMP/FileHints", "OriginalFilename", path);
    return loaded(path);
}

bool FileFormatManager::loadDevice(QIODevice* device, const QString& extension, PixelPlane& plane,
                                   shared_ptr<MetaData>& metaData, const PixelLoader& loader) const {
    const QDateTime now = QDateTime::currentDateTime();
    if (!knowsExtension(extension) || !tryFormats(device, OnFailure::Stop, keepingProfile(plane, loader)))
        return false;
    SetTimeTags(metaData, now, now);
    return loaded({});
}

bool FileFormatManager::LoadPlane(const QString& path, PixelPlane& plane, shared_ptr<MetaData>& metaData,
                                  QImage* thumbnail, ProgressData* progress) const {
    return loadFile(path, plane, metaData, planeLoader(plane, metaData, thumbnail, progress));
}

bool FileFormatManager::LoadPlane(QIODevice* device, const QString& extension, PixelPlane& plane,
                                  shared_ptr<MetaData>& metaData, QImage* thumbnail, ProgressData* progress) const {
    return loadDevice(device, extension, plane, metaData, planeLoader(plane, metaData, thumbnail, progress));
}

bool FileFormatManager::LoadRawData(const QString& path, PixelPlane& plane, shared_ptr<MetaData>& metaData,
                                    ProgressData* progress) const {
    return loadFile(path, plane, metaData, rawLoader(plane, metaData, progress));
}

bool FileFormatManager::LoadRawData(QIODevice* device, const QString& extension, PixelPlane& plane,
                                    shared_ptr<MetaData>& metaData, ProgressData* progress) const {
    return loadDevice(device, extension, plane, metaData, rawLoader(plane, metaData, progress));
}

bool FileFormatManager::LoadData(const QString& path, snapshots_t& snapshots, ProgressData* progress) const {
    if (!tryFile(path, OnFailure::Stop, [&](const FileFormatBase& format, QIODevice* device) {
            return format.LoadData(device, snapshots, progress);
        }))
        return false;
    changeLoadedMetaData(snapshots, [&](shared_ptr<MetaData>& metaData) {
        const QFileInfo info(path);
        SetTimeTags(metaData, info.birthTime().isValid() ? info.birthTime() : info.lastModified(), info.lastModified());
        if (metaData)
            metaData.rw()->SetValue("/TMP/FileHints", "OriginalFilename", path);
    });
    return loaded(path);
}

bool FileFormatManager::LoadData(QIODevice* device, const QString& extension, snapshots_t& snapshots,
                                 ProgressData* progress) const {
    const QDateTime now = QDateTime::currentDateTime();
    if (!knowsExtension(extension)
        || !tryFormats(device, OnFailure::Stop, [&](const FileFormatBase& format, QIODevice* from) {
               return format.LoadData(from, snapshots, progress);
           }))
        return false;
    changeLoadedMetaData(snapshots, [&](shared_ptr<MetaData>& metaData) { SetTimeTags(metaData, now, now); });
    return loaded({});
}

bool FileFormatManager::LoadMetaInfo(const QString& path, shared_ptr<MetaData>& metaData) const {
    return tryFile(path, OnFailure::GoOn, metaInfoLoader(metaData));
}

bool FileFormatManager::LoadMetaInfo(QIODevice* device, const QString& extension,
                                     shared_ptr<MetaData>& metaData) const {
    return knowsExtension(extension) && tryFormats(device, OnFailure::GoOn, metaInfoLoader(metaData));
}

bool FileFormatManager::GetImageInfo(const QString& path, ImageInfoStruct& info) const {
    return tryFile(path, OnFailure::GoOn,
                   [&](const FileFormatBase& format, QIODevice* device) { return format.GetImageInfo(device, info); });
}

std::list<ISize> FileFormatManager::GetThumbnailSizes(const QString& path) const {
    std::list<ISize> sizes;
    tryFile(path, OnFailure::Stop, [&](const FileFormatBase& format, QIODevice* device) {
        sizes = format.GetThumbnailSizes(device);
        return !sizes.empty();
    });
    return sizes;
}

bool FileFormatManager::LoadThumbnail(const QString& path, QImage& image, unsigned size, ProgressData* progress) const {
    return tryFile(path, OnFailure::Stop, thumbnailLoader(image, size, progress)) && loaded({});
}

bool FileFormatManager::LoadThumbnail(QIODevice* device, const QString& extension, QImage& image, unsigned size,
                                      ProgressData* progress) const {
    GetCodec(extension, eAction::Open, 0, false);
    return tryFormats(device, OnFailure::Stop, thumbnailLoader(image, size, progress)) && loaded({});
}

} // namespace Nirax::Document::FileFormat
