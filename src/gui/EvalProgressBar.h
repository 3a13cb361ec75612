// The slim bar that shows while long work runs. It polls a progress record, which must outlive it, and only reports
// which button the user chose. GUI thread only.
#pragma once

#include <QBasicTimer>
#include <QWidget>

#include <memory>

class QPushButton;
class QToolButton;
class Ui_EvalProgressBar;

namespace Nirax::DataStorage {
class ProgressData;
}

namespace Nirax::Document {

class EvalProgressBar : public QWidget {
    Q_OBJECT

public:
    enum ButtonRole { NoButton, CancelButton, StopButton };

    /// Starts hidden. Without a record it shows only that work goes on.
    explicit EvalProgressBar(DataStorage::ProgressData* progress, QWidget* parent = nullptr);
    ~EvalProgressBar() override;

    ButtonRole buttonRole() const { return m_role; }
    void setButtonRole(ButtonRole role);
    void showCommitBtn(bool show);

    /// Both put the button right after the progress bar.
    QPushButton* insertExtraButton(const QString& name, const QString& text, const QIcon& icon);
    QToolButton* insertToolButton(const QString& name, const QIcon& icon);
    bool removeExtraButton(const QString& name);

public slots:
    void retranslateUi();
    /// Acts as a click on the role button, if there is one.
    void buttonClick();

signals:
    void Canceled();
    void Commited();

protected:
    void timerEvent(QTimerEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    template <class Button>
    Button* insertButton(const QString& name, const QIcon& icon);
    void refresh();

    QBasicTimer m_timer;
    const DataStorage::ProgressData* m_progress;
    std::unique_ptr<Ui_EvalProgressBar> m_form;
    ButtonRole m_role = CancelButton;
};

} // namespace Nirax::Document
