// What the system reads from an XMP packet beside keeping it whole. Any thread.
#pragma once

#include <QByteArray>

#include <optional>

namespace Nirax::Document::FileFormat {

/// The Exif code of the turn that "tiff:Orientation" gives, as an attribute or as an element; none where the packet
/// states no code from 1 to 8, or cannot be read up to it.
std::optional<quint16> xmpOrientation(const QByteArray& packet);

} // namespace Nirax::Document::FileFormat
