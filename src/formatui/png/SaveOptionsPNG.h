// The panel that edits the options of a PNG save. It holds its record, which owns no widget. GUI thread.
#pragma once

#include "formatui/options/SaveOptionsPanel.h"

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
