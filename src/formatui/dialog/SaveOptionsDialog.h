// Shows a format's options panel, and what the save would lose, after the system's dialog has named the file. It
// takes the panel, which goes with it. GUI thread.
#pragma once

#include "fileformat/FileSaveOptionsBase.h"

#include <QDialog>

#include <memory>

namespace Ui {
class SaveOptionsDialogClass;
}

namespace Nirax::Document::FileFormat {

class SaveOptionsPanel;

/// "Attention! Lost data:" and the names of the features; empty when none of them has a name.
QString lostFeaturesText(LostFeatures lost);

class SaveOptionsDialog : public QDialog {
    Q_OBJECT

public:
    /// The panel, which is not null, edits the record.
    SaveOptionsDialog(const FileSaveOptionsBase& options, SaveOptionsPanel* panel, QWidget* parent);
    ~SaveOptionsDialog() override;

private:
    void OnAttention(int lostFeatures);

    std::unique_ptr<Ui::SaveOptionsDialogClass> m_form;
};

} // namespace Nirax::Document::FileFormat
