// The panel that edits the options of a TIFF save. It holds its record, which owns no widget. GUI thread.
#pragma once

#include "formatui/options/SaveOptionsPanel.h"

#include <memory>

class QRadioButton;

namespace Ui {
class SaveOptionsTiffClass;
}

namespace Nirax::Document::FileFormat {

class FileSaveOptionsTiff;

class SaveOptionsTiff : public SaveOptionsPanel {
    Q_OBJECT

public:
    explicit SaveOptionsTiff(FileSaveOptionsTiff* options);
    ~SaveOptionsTiff() override;

private:
    void bindChoice(QRadioButton* button, quint16& field, quint16 value);
    void bindCompression(QRadioButton* button, quint16 code);
    void bindDivision();
    void followTransparency();
    void followCompression();

    FileSaveOptionsTiff* m_tiff;
    std::unique_ptr<Ui::SaveOptionsTiffClass> m_form;
};

} // namespace Nirax::Document::FileFormat
