// The panel of a Radiance save, which has no controls. Its record owns it. GUI thread.
#pragma once

#include "fileformat/options/SaveOptionsPanel.h"

namespace Nirax::Document::FileFormat {

class FileSaveOptionsHDR;

class SaveOptionsHDR : public SaveOptionsPanel {
    Q_OBJECT

public:
    explicit SaveOptionsHDR(FileSaveOptionsHDR* options);
};

} // namespace Nirax::Document::FileFormat
