// The program's own widget style: flat controls in a skin's colours at an interface scale, over the toolkit's Fusion.
// The application owns it; GUI thread only. Its measures are in NiraxStyleMetrics.cpp, its drawing in ControlPainter.
#pragma once

#include "base/Rounding.h"
#include "style/Skin.h"

#include <QProxyStyle>

class QStyleOptionGroupBox;
class QStyleOptionMenuItem;
class QStyleOptionSlider;

namespace Nirax::Style {

class NiraxStyle : public QProxyStyle {
    Q_OBJECT

public:
    explicit NiraxStyle(Skin skin);

    /// The application's style, when it is one of these.
    static const NiraxStyle* current();

    const Skin& skin() const { return m_skin; }
    double scale() const { return m_scale; }
    void setScale(double scale) { m_scale = scale; }
    /// A length of the design at this style's scale.
    int px(double length) const { return roundTo(length * m_scale); }

    QPalette standardPalette() const override { return m_skin.palette(); }
    void polish(QWidget* widget) override;
    using QProxyStyle::polish;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override;
    QPixmap generatedIconPixmap(QIcon::Mode mode, const QPixmap& pixmap, const QStyleOption* option) const override;

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override;
    QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override;

private:
    QSize menuItemSize(const QStyleOptionMenuItem& item, const QSize& contents) const;
    QRect fieldRect(const QRect& whole, int buttonWidth) const;
    QRect spinBoxRect(const QStyleOptionComplex& option, SubControl part) const;
    QRect sliderRect(const QStyleOptionSlider& slider, SubControl part) const;
    QRect scrollBarRect(const QStyleOptionSlider& bar, SubControl part) const;
    QRect groupBoxRect(const QStyleOptionGroupBox& box, SubControl part, const QWidget* widget) const;

    Skin m_skin;
    double m_scale = 1;
};

} // namespace Nirax::Style
