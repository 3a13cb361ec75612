#include "datastorage/color/Cursors.h"

#include <QPixmap>

namespace Nirax::DataStorage {

QCursor LoadResourceCursor(const char* name, int hotX, int hotY) {
    for (const char* folder : {":/cursors/", ":/cursors/Resources/"}) {
        if (const QPixmap picture(folder + QString::fromUtf8(name)); !picture.isNull())
            return QCursor(picture, hotX, hotY);
    }
    qCritical("Resource %s not found (searched: :/cursors and :/cursors/Resources)\n", name);
    return Qt::ArrowCursor;
}

} // namespace Nirax::DataStorage
