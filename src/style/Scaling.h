// Applies the interface scale to the lengths that forms and constructors give in pixels: size limits, icon sizes,
// margins, spacings and spacers. The style does so when a widget is first shown and whenever the scale changes, so
// write such lengths for 100 %. GUI thread only.
#pragma once

class QWidget;

namespace Nirax::Style {

/// Brings one widget and its layout to the scale. The lengths at 100 % are remembered, so nothing accumulates.
void rescale(QWidget* widget, double scale);

/// Exempts a widget whose lengths are already in screen pixels.
void setUnscaled(QWidget* widget);

} // namespace Nirax::Style
