// The panel that edits the options of a layered document save: whether the profile and the standard metadata go
// with it. It holds its record, which owns no widget. GUI thread.
#pragma once

#include "formatui/options/SaveOptionsPanel.h"

#include <memory>

namespace Ui {
class SaveOptionsNiraxClass;
}

namespace Nirax::Document::FileFormat {

class FileSaveOptionsNirax;

class SaveOptionsNirax : public SaveOptionsPanel {
    Q_OBJECT

public:
    explicit SaveOptionsNirax(FileSaveOptionsNirax* options);
    ~SaveOptionsNirax() override;

private:
    std::unique_ptr<Ui::SaveOptionsNiraxClass> m_form;
};

} // namespace Nirax::Document::FileFormat
