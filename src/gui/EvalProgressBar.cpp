#include "gui/EvalProgressBar.h"

#include "base/Progress.h"
#include "ui_EvalProgressBar.h"

#include <QStyle>
#include <QToolButton>

namespace Nirax::Document {
namespace {

constexpr int refreshMS = 50;

} // namespace

EvalProgressBar::EvalProgressBar(DataStorage::ProgressData* progress, QWidget* parent)
    : QWidget(parent), m_progress(progress), m_form(std::make_unique<Ui_EvalProgressBar>()) {
    m_form->setupUi(this);
    m_form->buttonCommit->hide();
    retranslateUi();
    hide();

    // It may lie over the picture, whose cursor and colours are not for it.
    setCursor(Qt::ArrowCursor);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);
    setPalette(QApplication::style()->standardPalette());

    QProgressBar* bar = m_form->progressBar;
    bar->setValue(0);
    if (progress)
        progress->setBarRange(bar->minimum(), bar->maximum() - bar->minimum());
    else
        bar->setRange(0, 0);

    connect(m_form->buttonCancel, &QPushButton::clicked, this, &EvalProgressBar::Canceled);
    connect(m_form->buttonCommit, &QPushButton::clicked, this, &EvalProgressBar::Commited);
}

EvalProgressBar::~EvalProgressBar() = default;

void EvalProgressBar::setButtonRole(ButtonRole role) {
    if (std::exchange(m_role, role) == role)
        return;
    m_form->buttonCancel->setVisible(role != NoButton);
    retranslateUi();
}

void EvalProgressBar::showCommitBtn(bool show) {
    m_form->buttonCommit->setVisible(show);
}

template <class Button>
Button* EvalProgressBar::insertButton(const QString& name, const QIcon& icon) {
    auto* button = new Button(this);
    button->setObjectName(name);
    button->setIcon(icon);
    m_form->horizontalLayout->insertWidget(1, button);
    return button;
}

QPushButton* EvalProgressBar::insertExtraButton(const QString& name, const QString& text, const QIcon& icon) {
    auto* button = insertButton<QPushButton>(name, icon);
    button->setText(text);
    return button;
}

QToolButton* EvalProgressBar::insertToolButton(const QString& name, const QIcon& icon) {
    return insertButton<QToolButton>(name, icon);
}

bool EvalProgressBar::removeExtraButton(const QString& name) {
    // An empty name would match any child, and the form's own widgets stay: the form keeps pointers to them.
    QWidget* button = name.isEmpty() ? nullptr : findChild<QWidget*>(name);
    if (!button || button == m_form->progressBar || button == m_form->buttonCommit || button == m_form->buttonCancel)
        return false;
    button->hide();
    button->deleteLater();
    return true;
}

void EvalProgressBar::retranslateUi() {
    const QString stop = QCoreApplication::translate("EvalProgressBar", "Stop", "progress bar button");
    const QString cancel = QCoreApplication::translate("EvalProgressBar", "Cancel", "progress bar button");
    m_form->buttonCancel->setText(m_role == StopButton ? stop : m_role == CancelButton ? cancel : "???");
    m_form->buttonCommit->setText(stop);
}

void EvalProgressBar::buttonClick() {
    if (m_role != NoButton)
        emit Canceled();
}

void EvalProgressBar::timerEvent(QTimerEvent* event) {
    if (event->timerId() == m_timer.timerId())
        refresh();
}

void EvalProgressBar::showEvent(QShowEvent*) {
    if (m_progress && !m_timer.isActive()) {
        refresh();
        m_timer.start(refreshMS, this);
    }
}

void EvalProgressBar::hideEvent(QHideEvent*) {
    m_timer.stop();
}

void EvalProgressBar::changeEvent(QEvent* event) {
    // The palette set at construction would keep the previous theme's colours.
    if (event->type() == QEvent::StyleChange)
        setPalette(QApplication::palette());
    QWidget::changeEvent(event);
}

void EvalProgressBar::refresh() {
    m_form->progressBar->setValue(m_progress->progressBarDone());
}

} // namespace Nirax::Document
