// The template part of RawFormat.h: the one frame of the raw requests.
#pragma once

#include "datastorage/color/ProfileRegistry.h"
#include "fileformat/Orientation.h"
#include "fileformat/SizeGuard.h"
#include "fileformat/raw/RawChecks.h"

#include <QIODevice>

namespace Nirax::Document::FileFormat {

namespace RawDetail {
/// "FileFormatDng::LoadPlane", for the log line of a failure.
inline QByteArray operationName(const char* className, const char* operation) {
    return QByteArray(className) + "::" + operation;
}
} // namespace RawDetail

template <RawReader Reader>
bool RawFormat<Reader>::CanLoadFile(QIODevice* device) const {
    if (!makeReadable(device))
        return false;
    // A device that cannot be moved to the start cannot be tested: that is a read error of the test. The test leaves
    // the device where it ends; each reader positions it again.
    if (device->isSequential() || !device->seek(0))
        return fail(ErrorText::BadFileFormat);
    return isRawFile(device);
}

template <RawReader Reader>
template <class Work>
bool RawFormat<Reader>::withReader(QIODevice* device, const char* operation, Work work, bool metaDataPass) const {
    if (!CanLoadFile(device))
        return false;
    const bool logged = operation && logsFailures(operation);
    const QByteArray name = logged ? RawDetail::operationName(className(), operation) : QByteArray();
    return guarded(logged ? name.constData() : nullptr, [&] {
        try {
            Reader reader(device);
            PContainerNode root;
            if (metaDataPass) {
                // A metadata pass can fail without a reason of its own: the text of an earlier file must not stand.
                // It is no exception, and leaves no log line.
                if (!reader.ReadMetaData(root))
                    return fail(ErrorText::DamagedFile);
                checkSensor(reader);
            }
            work(reader, root);
            return true;
        } catch (const MatrixError&) {
            // Matrices of sizes that do not fit together are a file's fault, not the program's.
            require(false, QT_TRANSLATE_NOOP("FileFormat", "The colour matrices of the file are damaged."));
        } catch (const FileFormatError&) {
            throw;
        } catch (const std::exception&) {
            require(!standardErrorIsDamage(operation), ErrorText::DamagedFile);
            throw;
        }
        return false; // each handler throws
    });
}

template <RawReader Reader>
RawFileFacts RawFormat<Reader>::fileFacts(const Reader&, const PContainerNode&) const {
    RawFileFacts facts;
    facts.format = formatName();
    return facts;
}

template <RawReader Reader>
ISize RawFormat<Reader>::displayedSize(const Reader& reader) const {
    const ISize size = storedSize(reader);
    return swapsSides(reader.Orientation) ? size.transposed() : size;
}

template <RawReader Reader>
void RawFormat<Reader>::develop(Reader& reader, PContainerNode&, PixelPlane& plane, DevelopRequest& request) const {
    developMosaic(reader, plane, request, {});
}

template <RawReader Reader>
void RawFormat<Reader>::loadPicture(Reader& reader, PContainerNode& root, PixelPlane& plane, int factor,
                                    DevelopRequest& request) const {
    // No coding of raw samples gives more of them a byte than deflate does: a sensor larger than that is a claim that
    // the file cannot back, and its mosaic is never made.
    requireBackedByFile({qint64(reader.SensorWidth), qint64(reader.SensorHeight)}, reader.Size(), Expansion::deflate);
    if (!request.weights.callersShare)
        DataStorage::nextStep(request.progress, request.weights.reading);
    decode(reader, root, plane, factor, request.progress);
    require(!DataStorage::stopRequested(request.progress), ErrorText::Canceled);
    if (reader.PictureCutShort)
        warn(errorText(ErrorText::PartOfPictureMissing));
    // Each reduced pixel holds every colour of its block.
    if (factor > 1 && !demosaicsReduced(reader))
        reader.MosaicType = int(MosaicKind::None);
    request.factor = factor;
    develop(reader, root, plane, request);
    // The per-tile steps only skip their work once stopped: a picture left partly black must not pass as loaded.
    require(!DataStorage::stopRequested(request.progress), ErrorText::Canceled);
}

template <RawReader Reader>
void RawFormat<Reader>::reducedPicture(Reader& reader, PContainerNode& root, PixelPlane& plane, int factor,
                                       ProgressData* progress) const {
    DevelopRequest request;
    // A thumbnail's steps count on the record with no shares of their own.
    request.weights = DevelopWeights::none();
    request.progress = progress;
    if (!decodesReduced(reader))
        factor = 1;
    loadPicture(reader, root, plane, factor, request);
}

template <RawReader Reader>
bool RawFormat<Reader>::developedPreview(QIODevice* device, PixelPlane& plane, const Reader& loaded) const {
    // On a reader of its own: the load's has been developed, and its stream has moved on.
    try {
        device->seek(0);
        Reader reader(device);
        PContainerNode root;
        if (!reader.ReadMetaData(root))
            return false;
        checkSensor(reader);
        carryToPreview(loaded, reader);
        reducedPicture(reader, root, plane, thumbnailFactor(reader, RawThumbnailSize), nullptr);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

template <RawReader Reader>
bool RawFormat<Reader>::LoadPlane(QIODevice* device, PixelPlane& plane, SmartPtr<cProfile>& profile,
                                  shared_ptr<MetaData>& metaData, QImage* thumbnail, ProgressData* progress) const {
    return withReader(device, "LoadPlane", [&](Reader& reader, PContainerNode& root) {
        const DataStorage::ProgressDataIsolation range(progress);
        DevelopRequest request;
        request.weights = weights(reader);
        request.progress = progress;
        if (LoadingCapabilities().testFlag(eLoadCapability::KeepRawData) && metaData)
            request.rawData = &metaData;
        loadPicture(reader, root, plane, 1, request);

        RawFileFacts facts = fileFacts(reader, root);
        facts.size = plane.size();
        addFileFacts(root, facts);
        reader.SetRawMetaData(root, request.rawDataStored);
        profile = DefaultProfile(ColorSpace::RGB);

        if (thumbnail) {
            // The preview never comes from the developed picture. Without one, or where it cannot be made, the image
            // is left as it was and the load still succeeds.
            PixelPlane small;
            bool made = false;
            try {
                made = loadPlanePreview(reader, root, small);
            } catch (const FileFormatError&) {
            }
            if (!made && previewFromRawData())
                made = developedPreview(device, small, reader);
            if (made)
                renderThumbnail(*thumbnail, small, DefaultProfile(ColorSpace::RGB), RawThumbnailSize);
        }
        if (metaData)
            NodeContainerToMetaData(metaData, root);
        CheckMonotone(plane);
        require(!DataStorage::stopRequested(progress), ErrorText::Canceled);
    });
}

template <RawReader Reader>
bool RawFormat<Reader>::LoadRawData(QIODevice* device, PixelPlane& plane, SmartPtr<cProfile>&,
                                    shared_ptr<MetaData>& metaData, ProgressData* progress) const {
    return withReader(device, "LoadRawData", [&](Reader& reader, PContainerNode& root) {
        DevelopRequest request;
        request.stage = DevelopStage::Raw;
        // The caller's record goes to the decoding and the linearisation as it is, with no shares of their own.
        request.weights = DevelopWeights::none();
        request.progress = progress;
        loadPicture(reader, root, plane, 1, request);
        RawFileFacts facts = fileFacts(reader, root);
        facts.size = storedSize(reader);
        addFileFacts(root, facts);
        reader.SetRawMetaData(root, true);
        if (metaData)
            NodeContainerToMetaData(metaData, root);
    });
}

template <RawReader Reader>
bool RawFormat<Reader>::LoadMetaInfo(QIODevice* device, shared_ptr<MetaData>& metaData) const {
    // The signature test comes first, and leaves its text where it refuses; without an object to fill, nothing more
    // is read.
    if (!metaData) {
        CanLoadFile(device);
        return false;
    }
    return withReader(device, nullptr, [&](Reader& reader, PContainerNode& root) {
        RawFileFacts facts = fileFacts(reader, root);
        facts.size = displayedSize(reader);
        addFileFacts(root, facts);
        reader.SetRawMetaData(root, false);
        NodeContainerToMetaData(metaData, root);
    });
}

template <RawReader Reader>
bool RawFormat<Reader>::GetImageInfo(QIODevice* device, ImageInfoStruct& info) const {
    // The facts of the sensor, as stored. No picture is an answer, not an error: the error text stays as it was.
    bool picture = true;
    const auto facts = [&](Reader& reader, PContainerNode&) { picture = imageFacts(reader, info); };
    return withReader(device, nullptr, facts, false) && picture;
}

template <RawReader Reader>
bool RawFormat<Reader>::imageFacts(Reader& reader, ImageInfoStruct& info) const {
    readMetaDataForFacts(reader);
    const bool picture = sensorImageInfo(reader, storedSize(reader), displayedSize(reader), info);
    if (picture)
        require(factsComplete(reader), ErrorText::DamagedFile);
    return picture;
}

template <RawReader Reader>
std::list<ISize> RawFormat<Reader>::GetThumbnailSizes(QIODevice* device) const {
    std::list<ISize> sizes;
    withReader(device, nullptr, [&](Reader& reader, PContainerNode& root) {
        sizes = previewSizes(reader, root);
        // A thumbnail developed from the raw data can have any size up to the picture's.
        if (sizes.empty() && thumbnailFromRawData())
            sizes.push_back(displayedSize(reader));
    });
    return sizes;
}

template <RawReader Reader>
bool RawFormat<Reader>::LoadThumbnail(QIODevice* device, QImage& image, unsigned size, ProgressData* progress) const {
    bool made = false;
    const bool read = withReader(device, nullptr, [&](Reader& reader, PContainerNode& root) {
        PixelPlane plane;
        if (!loadPreview(reader, root, plane, size, progress)) {
            // No stored picture serves: without a development of the raw data, or where the stored picture chosen
            // could not be read, the file has no thumbnail and the image stays as it was; with one, the raw data are
            // developed at a reduced size.
            if (!thumbnailFromRawData() || previewChosen(reader, root, size))
                return;
            if (!developedThumbnailFailsQuietly()) {
                reducedPicture(reader, root, plane, thumbnailFactor(reader, size), progress);
            } else {
                try {
                    reducedPicture(reader, root, plane, thumbnailFactor(reader, size), progress);
                } catch (const std::exception&) {
                    return;
                }
            }
        }
        // A picture of no rows or columns, as a reduced decoding of too small an area gives, is no thumbnail.
        if (plane.rect().isEmpty())
            return;
        made = renderThumbnail(image, plane, DefaultProfile(ColorSpace::RGB), size);
    });
    return read && made;
}

template <RawReader Reader>
bool RawFormat<Reader>::LoadReducedPlane(QIODevice* device, PixelPlane& plane, int factor,
                                         ProgressData* progress) const {
    return withReader(device, nullptr, [&](Reader& reader, PContainerNode& root) {
        reducedPicture(reader, root, plane, factor, progress);
        CheckMonotone(plane);
    });
}

} // namespace Nirax::Document::FileFormat
