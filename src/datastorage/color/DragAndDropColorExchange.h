// Carries a colour in a drag. The colour has no byte form, so it can be dropped only within the process. GUI thread.
#pragma once

#include "datastorage/color/ColorExchange.h"

#include <QMimeData>

namespace Nirax::DataStorage {

inline constexpr char colorMimeType[] = "application/nirax-color-drag&drop";

class DragAndDropColorExchange : public QMimeData, public ColorExchange {
    Q_OBJECT

public:
    explicit DragAndDropColorExchange(const ColorExchange& color) : ColorExchange(color) {}

    QStringList formats() const override { return QMimeData::formats() << colorMimeType; }
    bool hasFormat(const QString& type) const override { return type == colorMimeType || QMimeData::hasFormat(type); }
};

/// The colour that the data carries; null for any other data.
inline const ColorExchange* cast_to_ColorExchange(const QMimeData* data) {
    return qobject_cast<const DragAndDropColorExchange*>(data);
}

} // namespace Nirax::DataStorage
