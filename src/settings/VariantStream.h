// A value as the toolkit serialises it, in the stream format that settings files use. Any thread.
#pragma once

#include <QVariant>

namespace Nirax {

QByteArray variantToBytes(const QVariant& value);

/// No value when the bytes are damaged, claim more elements than they hold, or nest too deeply; nor for pens, brushes,
/// palettes, regions, icons and text formats, whose claims cannot be checked.
QVariant variantFromBytes(const QByteArray& bytes);

} // namespace Nirax
