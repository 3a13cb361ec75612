// Draws a tool button as its bare icon, for use beside the toolkit's own style. Owned by whoever hands it to the
// buttons; GUI thread only.
#pragma once

#include <QCommonStyle>

class NiraxToolButtonStyle : public QCommonStyle {
public:
    void polish(QWidget* widget) override;
    using QCommonStyle::polish;

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override;
};
