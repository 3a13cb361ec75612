// A swatch for an sRGB colour. A click opens the colour dialog, and colours can be dropped on it. GUI thread only.
#pragma once

#include <QTimer>
#include <QToolButton>

class colorButton : public QToolButton {
    Q_OBJECT

public:
    explicit colorButton(QWidget* parent = nullptr);

    QColor GetButtonColor() const { return m_color; }
    void SetButtonColor(const QColor& color);

    /// Whether a right click sets transparent black, which stands for no colour. Off at first.
    void setEmptyAllowed(bool allowed);

    /// While taken over, a single click emits pickRequested() and only a double click opens the dialog.
    void setClickTakenOver(bool takenOver) { m_takenOver = takenOver; }

    QSize sizeHint() const override;

signals:
    /// The colour was set, by the program or by the user.
    void valueChanged(int rgba);
    void pickRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void choose();

    QColor m_color = Qt::black;
    QTimer m_singleClick; ///< Runs while a click may still become a double click.
    bool m_emptyAllowed = false;
    bool m_takenOver = false;
};
