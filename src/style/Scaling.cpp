#include "style/Scaling.h"

#include "base/Rounding.h"
#include "style/Shapes.h"

#include <QAbstractButton>
#include <QDockWidget>
#include <QHeaderView>
#include <QLayout>
#include <QStyle>
#include <QToolBar>

namespace Nirax::Style {
namespace {

constexpr const char* unscaledProperty = "niraxUnscaled";

// Scales the lengths of one object, and keeps on it what each was at 100 % and what it was made.
class Lengths {
public:
    Lengths(QObject* owner, double scale) : m_owner(owner), m_scale(scale) {}

    /// A length that equals `standard`, and was never scaled, comes from the style, which scales it itself.
    int operator()(const QByteArray& name, int length, int standard = 0) const {
        const QByteArray key = "niraxLength_" + name;
        const QVariant kept = m_owner->property(key);
        const bool ours = kept.isValid() && kept.toPoint().y() == length;
        if (length <= 0 || length >= QWIDGETSIZE_MAX || (!ours && (length == standard || m_scale == 1)))
            return length;

        const int base = ours ? kept.toPoint().x() : length;
        const int result = std::min(roundTo(base * m_scale), QWIDGETSIZE_MAX - 1);
        m_owner->setProperty(key, QPoint(base, result));
        return result;
    }

    QSize operator()(const QByteArray& name, const QSize& size, int standard = 0) const {
        return {(*this)(name + "Width", size.width(), standard), (*this)(name + "Height", size.height(), standard)};
    }

    QMargins operator()(const QMargins& margins, int standard) const {
        return {(*this)("left", margins.left(), standard), (*this)("top", margins.top(), standard),
                (*this)("right", margins.right(), standard), (*this)("bottom", margins.bottom(), standard)};
    }

private:
    QObject* m_owner;
    double m_scale;
};

void rescaleSpacer(QSpacerItem* spacer, const Lengths& lengths, int index) {
    const QSize size = lengths("spacer" + QByteArray::number(index), spacer->sizeHint());
    const QSizePolicy policy = spacer->sizePolicy();
    if (size != spacer->sizeHint())
        spacer->changeSize(size.width(), size.height(), policy.horizontalPolicy(), policy.verticalPolicy());
}

// Inner layouts go first: they may inherit the spacing of the outer one.
void rescaleLayout(QLayout* layout, const QWidget* widget, double scale) {
    const Lengths lengths(layout, scale);
    for (int index = 0; QLayoutItem* item = layout->itemAt(index); ++index) {
        if (item->layout())
            rescaleLayout(item->layout(), widget, scale);
        else if (item->spacerItem())
            rescaleSpacer(item->spacerItem(), lengths, index);
    }

    const auto standard = [widget](QStyle::PixelMetric metric) {
        return widget->style()->pixelMetric(metric, nullptr, widget);
    };
    const QMargins margins = lengths(layout->contentsMargins(), standard(QStyle::PM_LayoutLeftMargin));
    if (margins != layout->contentsMargins())
        layout->setContentsMargins(margins);
    const int spacing = lengths("spacing", layout->spacing(), standard(QStyle::PM_LayoutHorizontalSpacing));
    if (spacing != layout->spacing())
        layout->setSpacing(spacing);
}

void rescaleLimits(QWidget* widget, const Lengths& lengths) {
    const QSize minimum = lengths("minimum", widget->minimumSize());
    const QSize maximum = lengths("maximum", widget->maximumSize());
    if (minimum != widget->minimumSize())
        widget->setMinimumSize(minimum);
    if (maximum != widget->maximumSize())
        widget->setMaximumSize(maximum);
}

void rescaleIcon(QAbstractButton* button, const Lengths& lengths) {
    const bool ownSize = button->property(shapeProperty).isValid() && !button->icon().isNull();
    const int standard = ownSize ? 0 : button->style()->pixelMetric(QStyle::PM_ButtonIconSize, nullptr, button);
    const QSize size = lengths("icon", button->iconSize(), standard);
    if (size != button->iconSize())
        button->setIconSize(size);
}

// The toolkit computes the lengths of these from the style and the font.
bool sizesItself(const QWidget* widget) {
    return widget->objectName().startsWith("qt_") || qobject_cast<const QHeaderView*>(widget)
           || qobject_cast<const QDockWidget*>(widget) || qobject_cast<const QToolBar*>(widget);
}

} // namespace

void rescale(QWidget* widget, double scale) {
    if (widget->property(unscaledProperty).toBool() || sizesItself(widget))
        return;
    const Lengths lengths(widget, scale);
    QLayout* layout = widget->layout();
    const bool layoutSetsLimits =
        layout && (widget->isWindow() || layout->sizeConstraint() != QLayout::SetDefaultConstraint);
    if (!layoutSetsLimits)
        rescaleLimits(widget, lengths);
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        rescaleIcon(button, lengths);
    if (layout)
        rescaleLayout(layout, widget, scale);
}

void setUnscaled(QWidget* widget) {
    rescale(widget, 1);
    widget->setProperty(unscaledProperty, true);
}

} // namespace Nirax::Style
