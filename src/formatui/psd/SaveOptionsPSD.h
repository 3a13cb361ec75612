// The panel that edits the options of a layered-format save (PSD and PSB): whether transparency, the profile, the
// standard metadata and the layers go with it. It holds its record, which owns no widget. GUI thread.
#pragma once

#include "formatui/options/SaveOptionsPanel.h"

#include <memory>

namespace Ui {
class SaveOptionsPSDClass;
}

namespace Nirax::Document::FileFormat {

class FileSaveOptionsPSD;

class SaveOptionsPSD : public SaveOptionsPanel {
    Q_OBJECT

public:
    explicit SaveOptionsPSD(FileSaveOptionsPSD* options);
    ~SaveOptionsPSD() override;

private:
    std::unique_ptr<Ui::SaveOptionsPSDClass> m_form;
};

} // namespace Nirax::Document::FileFormat
