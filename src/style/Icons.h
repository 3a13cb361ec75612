// Themed icons. GUI thread only.
#pragma once

#include <QIcon>

namespace Nirax::Style {

/// The icon drawn in resources/icons/<prefix>.svg, or in the theme's replacement for it. It is rendered at the size
/// and in the colours of the moment, so it outlives changes of theme and scale; <prefix>-on.svg, if there is one,
/// shows while checked. Without a drawing, the pictures <prefix>-normal.png, -pressed.png, -hot.png, -disabled.png
/// and -pressed-disabled.png make the icon; without those it is null.
QIcon iconByPrefix(const QString& prefix);

} // namespace Nirax::Style
