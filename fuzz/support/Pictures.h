// What the targets of the image formats share: seeds from the writers, and the attack through the registry.
#pragma once

#include "fileformat/FileSaveOptionsBase.h"

#include <QByteArrayList>

namespace Nirax::Fuzz {

using namespace Document;
using namespace Document::FileFormat;

/// Something of every kind that a file can carry.
shared_ptr<MetaData> seedMetaData();

/// Small pictures of every colour space and of several sample types, the first with metadata, as the format's writer
/// stores them once `adjust` has had the options.
QByteArrayList writtenPictures(const char* extension, const std::function<void(FileSaveOptionsBase&)>& adjust = {});

template <class Options>
QByteArrayList writtenPictures(const char* extension, std::invocable<Options&> auto adjust) {
    return writtenPictures(extension, [&](FileSaveOptionsBase& options) { adjust(dynamic_cast<Options&>(options)); });
}

/// Loads the file's info and picture, and one of: its metadata and thumbnails, its preview, or a newly saved copy.
bool attackPicture(const char* extension, const QByteArray& bytes);

} // namespace Nirax::Fuzz
