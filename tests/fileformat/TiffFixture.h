// Reads hand-built TIFF files back through the format.
#pragma once

#include "FormatFixture.h"
#include "TiffBuilder.h"

namespace Nirax::Test {

class TiffTest : public FormatTest {
protected:
    using FormatTest::load;
    bool load(const TiffImage& image, const QByteArray& extra = {}) { return load(tiffFile({image}, false, extra)); }

    /// The samples of a channel in their own type, or nothing when the file is refused.
    template <class T = uchar>
    std::vector<T> decoded(const TiffImage& image, Channel channel = Channel::Gray) {
        return load(image) ? flat<T>(loaded, channel) : std::vector<T>();
    }

    std::string refusal(const TiffImage& image) { return load(image) ? "loaded" : error(); }

    const FileFormatBase& format = *manager.GetCodec("tif", FileFormatManager::eAction::Open, 0, true);
};

} // namespace Nirax::Test
