// Says what the program is, and which version. GUI thread.
#pragma once

#include <QDialog>

namespace Nirax {

class AboutDialog : public QDialog {
    Q_OBJECT

public:
    explicit AboutDialog(QWidget* parent);
};

} // namespace Nirax
