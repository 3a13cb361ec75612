// The window's message boxes. They show plain text, so that no name or path is ever taken for markup. GUI thread.
#pragma once

#include <QMessageBox>

namespace Nirax::Messages {

struct Answer {
    QMessageBox::StandardButton button;
    QString caption = {}; ///< In place of the toolkit's.
};

void tell(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text);

/// `proposed` is the answer that Return gives.
QMessageBox::StandardButton ask(QWidget* parent, const QString& title, const QString& question,
                                std::initializer_list<Answer> answers, QMessageBox::StandardButton proposed);

} // namespace Nirax::Messages
