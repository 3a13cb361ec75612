#include "effectsui/EffectsMenu.h"

#include "document/LayerEffect.h"

#include <QCoreApplication>
#include <QMenu>

namespace Nirax::Document::EffectsMenu {

namespace {

using eType = LayerEffect::eType;

/// The menu's order; None stands for a separator.
constexpr int separator = -1;
constexpr int menuOrder[] = {
    int(eType::Emboss),
    int(eType::Bevel),
    int(eType::Scarf),
    separator,
    int(eType::InnerGlow),
    int(eType::OuterGlow),
    separator,
    int(eType::ColorOverlay),
    separator,
    int(eType::DropShadow),
    int(eType::InnerShadow),
    separator,
    int(eType::Satin),
    int(eType::ColorStroke),
};

QString effectText(int type) {
    return QCoreApplication::translate("LayerEffects", LayerEffect::TypeText(type));
}

} // namespace

void Fill(QMenu* menu) {
    menu->clear();
    for (int type : menuOrder) {
        if (type == separator) {
            menu->addSeparator();
            continue;
        }
        menu->addAction(effectText(type))->setData(type);
    }
}

void Retranslate(QMenu* menu) {
    for (QAction* action : menu->actions()) {
        if (action->isSeparator())
            continue;
        bool isNumber = false;
        const int type = action->data().toInt(&isNumber);
        if (isNumber && type >= 0 && type <= 9 && LayerEffect::TypeText(type))
            action->setText(effectText(type));
    }
}

} // namespace Nirax::Document::EffectsMenu
