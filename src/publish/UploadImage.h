// The file that a web service is sent: the finished picture encoded as JPEG or PNG, made smaller first where the
// service limits the size. The user's stored quality is never changed for it. Any thread; the caller owns the bytes.
#pragma once

#include "base/Progress.h"
#include "datastorage/pyramids/DataPyramid.h"
#include "fileformat/FileFormatManager.h"

#include <QSize>

namespace Nirax::Publish {

/// The quality of a published JPEG, and the deflate level of a published PNG.
inline constexpr unsigned publishJpegQuality = 90;
inline constexpr unsigned publishPngCompression = 6;

/// The plane to upload: the pyramid's first level, or, when a side of the limit is smaller than the picture's, a
/// rescaled copy that fits the limit, keeps the aspect and the profile, and has sides of at least 1. A limit with a
/// side of 0 means none. Empty, with the error, when the picture could not be rescaled.
DataStorage::PixelPlane uploadPlane(const DataStorage::DataPyramid& pyramid, QSize limit, QString& error,
                                    DataStorage::ProgressData* progress = nullptr);

/// The plane encoded in the format ("jpeg" or "png") with the publishing quality. Empty, with the error, when the
/// encoding failed or was stopped: then nothing may be sent.
QByteArray encodeUpload(const DataStorage::PixelPlane& plane, const QString& format,
                        const Document::shared_ptr<Document::MetaData>& metaData, QString& error,
                        DataStorage::ProgressData* progress = nullptr);

} // namespace Nirax::Publish
