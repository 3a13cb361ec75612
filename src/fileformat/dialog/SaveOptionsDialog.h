// Shows a format's options panel, and what the save would lose, after the system's dialog has named the file. It
// borrows the panel from its record and gives it back. GUI thread.
#pragma once

#include "fileformat/FileSaveOptionsBase.h"

#include <QDialog>

#include <memory>

namespace Ui {
class SaveOptionsDialogClass;
}

namespace Nirax::Document::FileFormat {

/// "Attention! Lost data:" and the names of the features; empty when none of them has a name.
QString lostFeaturesText(LostFeatures lost);

class SaveOptionsDialog : public QDialog {
    Q_OBJECT

public:
    /// The record has a panel.
    SaveOptionsDialog(const FileSaveOptionsBase& options, QWidget* parent);
    ~SaveOptionsDialog() override;

private:
    void OnAttention(int lostFeatures);

    std::unique_ptr<Ui::SaveOptionsDialogClass> m_form;
    QPointer<QWidget> m_panel;
};

} // namespace Nirax::Document::FileFormat
