// The base of the camera raw entries of the registry, which read and never write: they offer no save options and
// refuse every save.
#pragma once

#include "fileformat/FlatFormat.h"

namespace Nirax::Document::FileFormat {

class ReadOnlyFormat : public FlatFormat {
public:
    SaveOptionsPtr CreateNativeSaveOptions(ColorSpace, ChannelType, const ISize&, Caps, LostFeatures) const override {
        return {};
    }
    SaveOptionsPtr CreateSaveOptions(ColorSpace, ChannelType, const ISize&, Caps, LostFeatures) const override {
        return {};
    }
    bool Save(const SaveOptionsPtr&, ProgressData*) const override { return false; }
};

} // namespace Nirax::Document::FileFormat
