// The base of every object that lives inside a document, and the copy-on-write handle through which it is held.
// Handles to one object may be copied and dropped on any thread; only one thread may write through a given handle.
#pragma once

#include "base/RefCounted.h"

#include <QObject>

#include <concepts>
#include <utility>

class QWidget;

namespace Nirax {
class ISettings;
}

namespace Nirax::Document {

class Scriptable : public QObject, public RefCounted<MultiThreadedLocks> {
    Q_OBJECT

public:
    /// Named scratch buffers that renderers keep between calls; defined with the documents' blending.
    class sBuffer;
    template <class T>
    struct tBufferEntry;
    template <class Plane>
    class tBufferMgr;

    /// A copy that shares this object's children and that nobody holds yet.
    virtual Scriptable* Clone() const = 0;

    /// A new panel for the object's properties, owned by the caller; null when it has none.
    virtual QWidget* MakePropertyUI(const void* context) const;

    virtual void SaveParameters(ISettings& settings) const;
    virtual void RestoreParameters(ISettings& settings);

protected:
    explicit Scriptable(const QString& name = {});
    Scriptable(const Scriptable& other);
};

class BaseScriptablePtr {
public:
    explicit operator bool() const { return m_object.get() != nullptr; }
    bool operator==(const BaseScriptablePtr& other) const { return m_object.get() == other.m_object.get(); }

    /// Makes this handle the sole holder of its object, by cloning it if it is shared.
    void ExclusiveData();

    void reset() { m_object = SmartPtr<Scriptable>(); }

protected:
    explicit BaseScriptablePtr(Scriptable* object) : m_object(object) {}
    Scriptable* object() const { return m_object.get(); }

private:
    SmartPtr<Scriptable> m_object;
};

/// Reading goes through `->` and never clones; writing goes through `rw()`.
template <class T>
class shared_ptr : public BaseScriptablePtr {
public:
    shared_ptr() : BaseScriptablePtr(nullptr) {}
    explicit shared_ptr(T* object) : BaseScriptablePtr(object) {}

    template <std::derived_from<T> Derived>
    shared_ptr(const shared_ptr<Derived>& other) : BaseScriptablePtr(other) {}

    const T* get() const { return static_cast<const T*>(object()); }
    const T* operator->() const { return get(); }
    const T& operator*() const { return *get(); }

    T* rw() {
        ExclusiveData();
        return static_cast<T*>(object());
    }

    /// What a failed lookup returns. Callers test it and never assign to it.
    static shared_ptr& null() {
        static shared_ptr handle;
        return handle;
    }
};

template <class T, class... Arguments>
shared_ptr<T> makeShared(Arguments&&... arguments) {
    return shared_ptr<T>(new T(std::forward<Arguments>(arguments)...));
}

} // namespace Nirax::Document
