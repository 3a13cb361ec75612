#include "document/ChannelHelpers.h"

#include "datastorage/kernels/SampleMath.h"
#include "datastorage/transfer/Transfer.h"

namespace Nirax::Document {

void FillFull(DataStorage::DataChannel& channel) {
    withSampleType(channel.type(), [&]<class T>(T) {
        const T full = DataStorage::fullScale<T>;
        channel.fillRect(channel.rect(), &full);
    });
}

void CopyChannel(DataStorage::DataChannel& target, const DataStorage::DataChannel& source, IPoint position) {
    // A lone channel answers for any id; the id only has to name a channel.
    DataStorage::copy(target, source, DataStorage::Channel::Gray, source.rect(), position);
}

} // namespace Nirax::Document
