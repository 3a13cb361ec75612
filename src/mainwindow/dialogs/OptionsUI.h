// The options dialog. It shows the stored values, and stores them only on OK. GUI thread.
#pragma once

#include <QDialog>

#include <memory>

class Ui_OptionsUIClass;

class OptionsUI : public QDialog {
    Q_OBJECT

public:
    explicit OptionsUI(QWidget* parent);
    ~OptionsUI() override;

private slots:
    void on_btnOk_clicked();
    void on_btnCancel_clicked();
    void on_btnReset_clicked();

private:
    /// `pick` takes the stored value or the default of a preference.
    template <class Pick>
    void showPreferences(Pick pick);
    void storePreferences() const;
    void offerFittingScales();
    void applyLook() const;

    std::unique_ptr<Ui_OptionsUIClass> m_form;
    QString m_initialTheme;
    double m_initialScale = 0;
};
