// Cursors from the embedded resources. GUI thread only.
#pragma once

#include <QCursor>

namespace Nirax::DataStorage {

/// The picture of that file name under ":/cursors"; the arrow, and a line in the log, when there is none.
QCursor LoadResourceCursor(const char* name, int hotX, int hotY);

} // namespace Nirax::DataStorage
