// The adjustment of a kind, with its default parameters: what the command that adds an adjustment layer, and a
// reader of layered files, make from a type id.
#pragma once

#include "document/Adjustment.h"

namespace Nirax::Document {

/// Null for colour balance, which has an id and no class, and for an id outside the table.
Adjustment* MakeAdjustment(Adjustment::eType type);

} // namespace Nirax::Document
