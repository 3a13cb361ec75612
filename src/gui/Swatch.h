// What the two colour swatches share: their look, the colour dialog and the reading of a drag. GUI thread only.
#pragma once

#include <QColor>

#include <functional>

class QWidget;

namespace Nirax::GUI {

QSize swatchSize();

/// Paints the whole widget. A fully transparent colour shows as struck out.
void paintSwatch(QWidget& widget, const QColor& color);

/// Opens the colour dialog and returns at once; `chosen` gets an opaque colour unless the user cancels.
void chooseColor(QWidget& swatch, QColor initial, std::function<void(const QColor&)> chosen);

} // namespace Nirax::GUI
