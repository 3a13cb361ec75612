#include "document/Adjustment.h"

#include "document/AdjustLayer.h"

#include "document/adjustments/AdjustmentKinds.h"

#include <QCoreApplication>
#include <QMetaClassInfo>

#include <array>

namespace Nirax::Document {

using namespace DataStorage;

namespace {

constexpr Adjustment::MenuRow menuRows[] = {
    {Adjustment::eType::Levels, QT_TRANSLATE_NOOP("Adjustments", "Levels"), true},
    {Adjustment::eType::Curves, QT_TRANSLATE_NOOP("Adjustments", "Curves"), true},
    {Adjustment::eType::BrightnessContrast, QT_TRANSLATE_NOOP("Adjustments", "Brigtness/Contrast"), true},
    {Adjustment::eType::HueSaturation, QT_TRANSLATE_NOOP("Adjustments", "Hue/Saturation"), true},
    {Adjustment::eType::ColorBalance, QT_TRANSLATE_NOOP("Adjustments", "Color Balance"), true},
    {Adjustment::eType::Invert, QT_TRANSLATE_NOOP("Adjustments", "Invert"), false},
    {Adjustment::eType::Threshold, QT_TRANSLATE_NOOP("Adjustments", "Threshold"), true},
    {Adjustment::eType::Posterize, QT_TRANSLATE_NOOP("Adjustments", "Posterize"), true},
};

const char* classInfo(const QObject& object, const char* name) {
    const QMetaObject* meta = object.metaObject();
    const int index = meta->indexOfClassInfo(name);
    return index < 0 ? nullptr : meta->classInfo(index).value();
}

} // namespace

Adjustment::Adjustment(const Adjustment& other) : Scriptable(other) {}

QWidget* Adjustment::MakePropertyUI(const void* context) const {
    return context ? Panels::Make(*this, *static_cast<const AdjustLayer*>(context)) : nullptr;
}

bool Adjustment::IsEqualParameters(const Adjustment*) const {
    return true;
}

void Adjustment::MakeOriginDataFormat(ChannelSet&, ChannelType&, ProfilePtr&) const {}

QString Adjustment::Name() const {
    const char* name = classInfo(*this, "AdjustmentName");
    return name ? QCoreApplication::translate("Adjustments", name) : QString();
}

QString Adjustment::IconName() const {
    const char* icon = classInfo(*this, "AdjustmentIcon");
    return icon ? QString::fromLatin1(icon) : QString();
}

std::span<const Adjustment::MenuRow> Adjustment::MenuRows() {
    return menuRows;
}

QString Adjustment::MenuText(int type) {
    if (type < 0 || type >= int(std::size(menuRows)))
        return {};
    const MenuRow& row = menuRows[type];
    QString text = QCoreApplication::translate("Adjustments", row.text);
    if (row.hasDialog)
        text += QLatin1String("...");
    return text;
}

Adjustment* Adjustment::Create(int type) {
    if (type < 0 || type >= int(MenuRows().size()))
        return nullptr;
    return MakeAdjustment(eType(type));
}

} // namespace Nirax::Document
