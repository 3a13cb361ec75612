// A combo box that says when its list has closed. GUI thread only.
#pragma once

#include <QComboBox>

class NiraxComboBox : public QComboBox {
    Q_OBJECT

public:
    explicit NiraxComboBox(QWidget* parent = nullptr);

    void setEditable(bool editable);
    void hidePopup() override;

signals:
    void popupHided();
};
