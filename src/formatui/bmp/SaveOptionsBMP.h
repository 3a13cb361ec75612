// The panel that edits the options of a BMP save. It holds its record, which owns no widget. GUI thread.
#pragma once

#include "formatui/options/SaveOptionsPanel.h"

#include <memory>

namespace Ui {
class SaveOptionsBMPClass;
}

namespace Nirax::Document::FileFormat {

class FileSaveOptionsBMP;

class SaveOptionsBMP : public SaveOptionsPanel {
    Q_OBJECT

public:
    explicit SaveOptionsBMP(FileSaveOptionsBMP* options);
    ~SaveOptionsBMP() override;

private:
    std::unique_ptr<Ui::SaveOptionsBMPClass> m_form;
};

} // namespace Nirax::Document::FileFormat
