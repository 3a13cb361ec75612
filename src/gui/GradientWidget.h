// A framed strip that shows the tones of a curve's output axis, dark at the bottom and light at the top.
#pragma once

#include <QColor>
#include <QFrame>

namespace Nirax::GUI {

class GradientWidget : public QFrame {
    Q_OBJECT

public:
    explicit GradientWidget(QWidget* parent = nullptr);
    /// The colours at the bottom and at the top; black and white by default.
    void setColors(const QColor& bottom, const QColor& top);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_bottom = Qt::black, m_top = Qt::white;
};

} // namespace Nirax::GUI
