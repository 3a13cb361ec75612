// What the two colour swatches share: their look, the colour dialog and the reading of a drag. GUI thread only.
#pragma once

#include "datastorage/color/ColorExchange.h"

#include <functional>
#include <optional>

class QMimeData;
class QWidget;

namespace Nirax::GUI {

QSize swatchSize();

/// Paints the whole widget, in the profile of its monitor. A fully transparent colour shows as struck out.
void paintSwatch(QWidget& widget, const DataStorage::ColorExchange& color);

/// The colour in a drag, be it the program's own or another program's.
std::optional<DataStorage::ColorExchange> draggedColor(const QMimeData* data);

/// Opens the colour dialog and returns at once; `chosen` gets an opaque colour unless the user cancels.
void chooseColor(QWidget& swatch, QColor initial, std::function<void(const QColor&)> chosen);

} // namespace Nirax::GUI
