// What the self-painted controls share, with each other and with the style's fields. GUI thread only.
#pragma once

#include <QPen>

class QPainter;
class QWidget;

namespace Nirax::GUI {

/// What a control is painted with: it fades while it is disabled.
double opacityOf(const QWidget& widget);

/// A hairline whose colour shows hover and focus.
QPen outlinePen(const QWidget& widget);

/// Fills a rounded rectangle and edges it, inside `rect`.
void paintOutlined(QPainter& painter, const QWidget& widget, const QRectF& rect, const QBrush& fill);

/// The chequerboard that shows through transparency.
QBrush chequerboard();

} // namespace Nirax::GUI
