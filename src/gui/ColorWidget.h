// A swatch for a colour in any colour space. Colours can be dropped on it. GUI thread only.
#pragma once

#include "datastorage/color/ColorExchange.h"

#include <QWidget>

namespace Nirax::GUI {

class ColorWidget : public QWidget {
    Q_OBJECT

public:
    enum class ClickMode {
        OpensDialog, ///< A click opens the colour dialog.
        Selects,     ///< A press emits colorSelected(); a double click opens the dialog.
    };

    /// Selects, and is clearable, at first.
    explicit ColorWidget(QWidget* parent = nullptr);

    const DataStorage::ColorExchange& color() const { return m_color; }
    void setColor(const DataStorage::ColorExchange& color);

    void setClickMode(ClickMode mode) { m_clickMode = mode; }
    /// Whether a right click shows no colour until the next one is set. That emits changed() alone.
    void setClearable(bool clearable);

    QSize sizeHint() const override;

signals:
    /// The colour was set, by the program or by the user.
    void colorChanged(const Nirax::DataStorage::ColorExchange& color);
    void changed(int rgba);
    void colorSelected(const Nirax::DataStorage::ColorExchange& color);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void choose();

    DataStorage::ColorExchange m_color;
    ClickMode m_clickMode = ClickMode::Selects;
    bool m_clearable = false;
    bool m_cleared = false;
};

} // namespace Nirax::GUI
