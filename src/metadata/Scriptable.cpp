#include "metadata/Scriptable.h"

namespace Nirax::Document {

Scriptable::Scriptable(const QString& name) {
    setObjectName(name);
}

Scriptable::Scriptable(const Scriptable& other) : QObject(other.parent()), RefCounted(other) {
    setObjectName(other.objectName());
}

QWidget* Scriptable::MakePropertyUI(const void*) const {
    return nullptr;
}

void Scriptable::SaveParameters(ISettings&) const {}

void Scriptable::RestoreParameters(ISettings&) {}

void BaseScriptablePtr::ExclusiveData() {
    if (object() && object()->refCount() > 1)
        m_object = SmartPtr<Scriptable>(object()->Clone());
}

} // namespace Nirax::Document
