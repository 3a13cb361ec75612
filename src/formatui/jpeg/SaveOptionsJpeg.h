// The panel that edits the options of a JPEG save. It holds its record, which owns no widget. GUI thread.
#pragma once

#include "formatui/options/SaveOptionsPanel.h"

#include <memory>

namespace Ui {
class SaveOptionsJpegClass;
}

namespace Nirax::Document::FileFormat {

class FileSaveOptionsJpeg;

class SaveOptionsJpeg : public SaveOptionsPanel {
    Q_OBJECT

public:
    explicit SaveOptionsJpeg(FileSaveOptionsJpeg* options);
    ~SaveOptionsJpeg() override;

private:
    std::unique_ptr<Ui::SaveOptionsJpegClass> m_form;
};

} // namespace Nirax::Document::FileFormat
