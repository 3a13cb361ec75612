#include "formatui/hdr/SaveOptionsHDR.h"

#include "fileformat/hdr/FileSaveOptionsHDR.h"
#include "ui_SaveOptionsHDR.h"

namespace Nirax::Document::FileFormat {

SaveOptionsHDR::SaveOptionsHDR(FileSaveOptionsHDR* options) : SaveOptionsPanel(options) {
    Ui::SaveOptionsHDRClass().setupUi(this);
}

} // namespace Nirax::Document::FileFormat
