// The panel of a Radiance save, which has no controls. It holds its record. GUI thread.
#pragma once

#include "formatui/options/SaveOptionsPanel.h"

namespace Nirax::Document::FileFormat {

class FileSaveOptionsHDR;

class SaveOptionsHDR : public SaveOptionsPanel {
    Q_OBJECT

public:
    explicit SaveOptionsHDR(FileSaveOptionsHDR* options);
};

} // namespace Nirax::Document::FileFormat
