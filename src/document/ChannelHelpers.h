// Small operations on lone channels that the document commands share.
#pragma once

#include "base/Geometry.h"
#include "datastorage/tiles/DataChannel.h"

namespace Nirax::Document {

/// Fills the whole channel with the full value of its sample type: 255, 65535 or 1.0.
void FillFull(DataStorage::DataChannel& channel);
/// Copies the whole source into the target with its sample (0, 0) at `position`, converting the sample type.
void CopyChannel(DataStorage::DataChannel& target, const DataStorage::DataChannel& source, IPoint position);

} // namespace Nirax::Document
