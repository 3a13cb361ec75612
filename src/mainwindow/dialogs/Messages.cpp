#include "mainwindow/dialogs/Messages.h"

#include <QPushButton>

namespace Nirax::Messages {

void tell(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text) {
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

QMessageBox::StandardButton ask(QWidget* parent, const QString& title, const QString& question,
                                std::initializer_list<Answer> answers, QMessageBox::StandardButton proposed) {
    QMessageBox box(QMessageBox::Question, title, question, QMessageBox::NoButton, parent);
    box.setTextFormat(Qt::PlainText);
    for (const auto& [button, caption] : answers) {
        if (QPushButton* added = box.addButton(button); !caption.isEmpty())
            added->setText(caption);
    }
    box.setDefaultButton(proposed);
    return QMessageBox::StandardButton(box.exec());
}

} // namespace Nirax::Messages
