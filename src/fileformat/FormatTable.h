// The one list of the formats that a registry can hold.
#pragma once

#include "fileformat/FileFormatBase.h"

#include <memory>
#include <vector>

namespace Nirax::Document::FileFormat {

using FormatList = std::vector<std::unique_ptr<FileFormatBase>>;

/// Which families of formats are wanted.
struct FormatSwitches {
    bool native;
    bool psd;
    bool raw;
    bool images;
    bool hdr;
};

/// A new object of each wanted format, in the order in which they are tried at first.
FormatList makeFormats(const FormatSwitches& switches);

} // namespace Nirax::Document::FileFormat
