// The panel that edits the options of a PNG save. Its record owns it. GUI thread.
#pragma once

#include "fileformat/options/SaveOptionsPanel.h"

#include <memory>

namespace Ui {
class SaveOptionsPNGClass;
}

namespace Nirax::Document::FileFormat {

class FileSaveOptionsPNG;

class SaveOptionsPNG : public SaveOptionsPanel {
    Q_OBJECT

public:
    explicit SaveOptionsPNG(FileSaveOptionsPNG* options);
    ~SaveOptionsPNG() override;

private:
    std::unique_ptr<Ui::SaveOptionsPNGClass> m_form;
};

} // namespace Nirax::Document::FileFormat
