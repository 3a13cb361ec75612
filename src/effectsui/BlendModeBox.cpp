#include "effectsui/BlendModeBox.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace Nirax::Document {

namespace {

using eMode = LayerCombiner::eMode;

constexpr const char* passThroughTag = "BLEND_PassThrough";
constexpr const char* standardTag = "BLEND_Standard";

void addMode(QComboBox* box, eMode mode) {
    box->addItem(QIcon(), LayerCombiner::ModeText(mode), int(mode));
}

/// The standard list: the modes in groups of like kinds.
void fillStandard(QComboBox* box, bool noDissolve) {
    box->clear();
    addMode(box, eMode::Normal);
    if (!noDissolve)
        addMode(box, eMode::Dissolve);
    const std::initializer_list<eMode> groups[] = {
        {eMode::Darken, eMode::Multiply, eMode::ColorBurn},
        {eMode::Lighten, eMode::Screen, eMode::ColorDodge, eMode::LinearDodge},
        {eMode::Overlay, eMode::SoftLight, eMode::HardLight},
        {eMode::Difference, eMode::Exclusion, eMode::Subtract, eMode::Divide},
    };
    for (const auto& group : groups) {
        box->insertSeparator(box->count());
        for (eMode mode : group)
            addMode(box, mode);
    }
}

void selectMode(QComboBox* box, eMode current) {
    const int index = box->findData(int(current), Qt::UserRole);
    box->setCurrentIndex(index < 0 ? 0 : index);
}

} // namespace

void ModesToComboBox(QComboBox* box, bool passThrough, bool noDissolve, eMode current) {
    const QString wanted = passThrough ? passThroughTag : standardTag;
    const QString present = box->property("typeTag").toString();
    if (present == wanted && box->count() > 0) {
        if (box->currentIndex() >= 0 && box->currentData(Qt::UserRole).toInt() == int(current))
            return;
        selectMode(box, current);
        return;
    }
    {
        // A connected box hears only the final selection, not the items coming and going.
        const QSignalBlocker blocker(box);
        if ((present == passThroughTag || present == standardTag) && box->count() > 0) {
            if (!passThrough) {
                box->removeItem(1);
                box->removeItem(0);
            }
        } else {
            fillStandard(box, noDissolve);
        }
        box->setProperty("typeTag", wanted);
        if (passThrough) {
            box->insertItem(0, QIcon(), LayerCombiner::ModeText(eMode::PassThrough), int(eMode::PassThrough));
            box->insertSeparator(1);
        }
        box->setMaxVisibleItems(box->count());
    }
    selectMode(box, current);
}

void ModesToComboBox(QComboBox* box, bool passThrough, eMode current) {
    ModesToComboBox(box, passThrough, false, current);
}

void Retranslate(QComboBox* box) {
    for (int i = 0; i < box->count(); ++i) {
        const QVariant data = box->itemData(i, Qt::UserRole);
        box->setItemText(i, data.isValid() ? LayerCombiner::ModeText(eMode(data.toInt())) : QString());
    }
}

} // namespace Nirax::Document
