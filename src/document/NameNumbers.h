// The one scanner of default names for layers and selections: "Layer 3", "Selection 2", and copies such as
// "Layer 3 copy 2", whose suffix is translated in the context "Document".
#pragma once

#include <QString>

#include <vector>

namespace Nirax::Document {

/// The translated " copy" that marks a duplicate's name.
QString CopySuffix();
/// The largest number after the last blank of the names, a copy suffix cut first; 0 when none has one.
int MaxNameNumber(const std::vector<QString>& names);
/// The name for another copy of `name` among `names`: the base "<name> copy", else the base and the next number.
QString DuplicateName(const QString& name, const std::vector<QString>& names);

} // namespace Nirax::Document
