// Objects that carry their own reference count, and the two pointers that own them. Pointers to one object may be
// copied and dropped on any thread; one pointer variable belongs to one thread at a time.
#pragma once

#include <atomic>
#include <concepts>
#include <cstddef>
#include <utility>

namespace Nirax {

struct MultiThreadedLocks {
    using Count = std::atomic<int>;
};

struct SingleThreadedLocks {
    using Count = int;
};

/// A new object, and a copy of one, has the count 0 until a pointer takes it.
template <class Policy = MultiThreadedLocks>
class RefCounted {
public:
    RefCounted() = default;
    RefCounted(const RefCounted&) noexcept {}
    RefCounted& operator=(const RefCounted&) noexcept { return *this; } // NOLINT: the count stays with the object.
    virtual ~RefCounted() = default;

    int refCount() const noexcept { return m_count; }
    void addRef() const noexcept { ++m_count; }
    void decRef() const noexcept {
        if (--m_count == 0)
            destroy();
    }

private:
    [[gnu::noinline]] void destroy() const noexcept { delete this; }

    mutable typename Policy::Count m_count = 0;
};

/// Shares an object. T is a RefCounted class, or any class with addRef() and decRef().
template <class T>
class SmartPtr {
public:
    SmartPtr() noexcept = default;
    SmartPtr(std::nullptr_t) noexcept {}
    SmartPtr(T* object) noexcept : m_object(object) {
        if (m_object)
            m_object->addRef();
    }
    SmartPtr(const SmartPtr& other) noexcept : SmartPtr(other.m_object) {}
    SmartPtr(SmartPtr&& other) noexcept : m_object(std::exchange(other.m_object, nullptr)) {}
    template <class U>
    requires std::convertible_to<U*, T*> SmartPtr(const SmartPtr<U>& other)
    noexcept : SmartPtr(other.get()) {}
    ~SmartPtr() {
        if (m_object)
            m_object->decRef();
    }

    SmartPtr& operator=(SmartPtr other) noexcept {
        swap(other);
        return *this;
    }
    void swap(SmartPtr& other) noexcept { std::swap(m_object, other.m_object); }
    void reset() noexcept { *this = nullptr; }

    T* get() const noexcept { return m_object; }
    T* operator->() const noexcept { return m_object; }
    T& operator*() const noexcept { return *m_object; }
    explicit operator bool() const noexcept { return m_object != nullptr; }

    bool operator==(const SmartPtr&) const noexcept = default;
    bool operator==(const T* object) const noexcept { return m_object == object; }

private:
    T* m_object = nullptr;
};

template <class T, class... Arguments>
SmartPtr<T> makeSmart(Arguments&&... arguments) {
    return new T(std::forward<Arguments>(arguments)...);
}

template <class T>
struct CloneViaCopyConstructor {
    static SmartPtr<T> clone(const T& object) { return makeSmart<T>(object); }
};

/// Shares an object for reading, and gives a holder that wants to change it a copy of its own.
template <class T, class Clone = CloneViaCopyConstructor<T>>
class SharedPtr {
public:
    SharedPtr() noexcept = default;
    SharedPtr(std::nullptr_t) noexcept {}
    SharedPtr(T* object) noexcept : m_object(object) {}
    SharedPtr(SmartPtr<T> object) noexcept : m_object(std::move(object)) {}

    void swap(SharedPtr& other) noexcept { m_object.swap(other.m_object); }
    void reset() noexcept { m_object.reset(); }

    const T* get() const noexcept { return m_object.get(); }
    const T* operator->() const noexcept { return get(); }
    const T& operator*() const noexcept { return *get(); }
    explicit operator bool() const noexcept { return get() != nullptr; }
    bool operator==(const SharedPtr&) const noexcept = default;

    /// The object, for changing: no other holder has it.
    T* exclusiveData() {
        if (m_object && m_object->refCount() > 1)
            m_object = Clone::clone(*m_object);
        return m_object.get();
    }

private:
    SmartPtr<T> m_object;
};

} // namespace Nirax
