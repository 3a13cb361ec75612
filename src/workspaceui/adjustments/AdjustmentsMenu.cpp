#include "workspaceui/adjustments/AdjustmentsMenu.h"

#include "document/Adjustment.h"

#include <QMenu>

namespace Nirax::Document {

void FillAdjustmentsMenu(QMenu& menu) {
    menu.clear();
    using T = Adjustment::eType;
    for (T type :
         {T::Levels, T::Curves, T::BrightnessContrast, T::HueSaturation, T::Invert, T::Threshold, T::Posterize}) {
        menu.addAction(Adjustment::MenuText(int(type)))->setData(int(type));
        if (type == T::BrightnessContrast || type == T::HueSaturation)
            menu.addSeparator();
    }
}

void RetranslateAdjustmentsMenu(QMenu& menu) {
    for (QAction* action : menu.actions()) {
        if (action->isSeparator())
            continue;
        if (const QString text = Adjustment::MenuText(action->data().toInt()); !text.isNull())
            action->setText(text);
    }
}

} // namespace Nirax::Document
