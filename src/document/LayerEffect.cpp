#include "document/LayerEffect.h"

#include <QCoreApplication>
#include <QMetaClassInfo>

namespace Nirax::Document {

QWidget* LayerEffect::MakePropertyUI(const void* context) const {
    return context ? Panels::Make(*this, *static_cast<const DataPointers*>(context)) : nullptr;
}

using namespace DataStorage;

namespace {

constexpr const char* effectTexts[] = {
    QT_TRANSLATE_NOOP("LayerEffects", "Emboss"),      QT_TRANSLATE_NOOP("LayerEffects", "Color Overlay"),
    QT_TRANSLATE_NOOP("LayerEffects", "Drop Shadow"), QT_TRANSLATE_NOOP("LayerEffects", "Inner Shadow"),
    QT_TRANSLATE_NOOP("LayerEffects", "Satin"),       QT_TRANSLATE_NOOP("LayerEffects", "Outer Glow"),
    QT_TRANSLATE_NOOP("LayerEffects", "Inner Glow"),  QT_TRANSLATE_NOOP("LayerEffects", "Color Stroke"),
    QT_TRANSLATE_NOOP("LayerEffects", "Bevel"),       QT_TRANSLATE_NOOP("LayerEffects", "Scarf"),
};

/// The value of a class info of the most derived class, or null.
const char* classInfo(const QObject& object, const char* name) {
    const QMetaObject* meta = object.metaObject();
    const int index = meta->indexOfClassInfo(name);
    return index < 0 ? nullptr : meta->classInfo(index).value();
}

} // namespace

LayerEffect::LayerEffect(const LayerEffect& other) : Scriptable(other), m_disabled(other.m_disabled) {}

bool LayerEffect::IsEqualParameters(const LayerEffect*) const {
    return true;
}

void LayerEffect::EvalLayerDirty(const IRect&, const ChannelSet&, ChannelsDirty&) const {}

void LayerEffect::ExpandSourceBounds(const IRect&, const IRect&, float, IRect&) const {}

void LayerEffect::ExpandResultArea(const IRect&, float, IRect&) const {}

void LayerEffect::Apply(const ChannelsDirty&, const DataChannel&, float, PixelPlane&, IRect&, const std::atomic<int>&,
                        BufferMgr&) const {}

QString LayerEffect::Name() const {
    const char* name = classInfo(*this, "EffectName");
    return name ? QCoreApplication::translate("LayerEffects", name) : QString();
}

QString LayerEffect::IconName() const {
    const char* icon = classInfo(*this, "EffectIcon");
    return icon ? QString::fromLatin1(icon) : QString();
}

const char* LayerEffect::TypeText(int type) {
    return type >= 0 && type < int(std::size(effectTexts)) ? effectTexts[type] : nullptr;
}

} // namespace Nirax::Document
