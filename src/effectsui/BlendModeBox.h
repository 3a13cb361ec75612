// The blend modes of a layer combiner in a combo box, as every blending and effect panel shows them. Each item carries
// its mode id as user data; the box remembers its list in the property "typeTag". GUI thread only.
#pragma once

#include "document/LayerCombiner.h"

class QComboBox;

namespace Nirax::Document {

/// Fills the box, or only adjusts it when it already holds the wanted list, and selects `current` (the first item
/// when it is not listed). With `passThrough` the list starts with Pass Through and a separator. Only the selection
/// reaches a connected box's listeners, never the filling.
void ModesToComboBox(QComboBox* box, bool passThrough, bool noDissolve, LayerCombiner::eMode current);
void ModesToComboBox(QComboBox* box, bool passThrough, LayerCombiner::eMode current);
/// Renames every mode in the current language; separators keep no text.
void Retranslate(QComboBox* box);

} // namespace Nirax::Document
