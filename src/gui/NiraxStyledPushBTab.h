// A push button that serves as a tab among its siblings. GUI thread only.
#pragma once

#include <QPushButton>

class NiraxStyledPushBTab : public QPushButton {
    Q_OBJECT

public:
    explicit NiraxStyledPushBTab(QWidget* parent = nullptr);
};
