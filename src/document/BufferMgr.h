// A cache of named scratch buffers: planes, raw blocks and typed records that layer effects and adjustments reuse from
// call to call. Its owner (the scene graph, a node, a dialog) creates it empty and destroys it with itself; nothing of
// it is stored with a document. One thread uses a cache at a time: it has no lock.
#pragma once

#include "datastorage/planes/PixelPlane.h"
#include "metadata/Scriptable.h"

#include <QString>

#include <concepts>
#include <cstdint>
#include <map>

namespace Nirax::Document {

/// A raw block of memory that grows by reallocation and keeps its first bytes. Records that renderers keep between
/// calls may derive from it.
class Scriptable::sBuffer : public RefCounted<MultiThreadedLocks> {
public:
    sBuffer() = default;
    sBuffer(const sBuffer&) = delete;
    sBuffer& operator=(const sBuffer&) = delete;
    ~sBuffer() override;

    std::uint64_t capacity() const { return m_capacity; }
    void* data() const { return m_data; }
    /// At least `bytes` long afterwards; false, with the block unchanged, when the memory cannot be had.
    bool reserve(std::uint64_t bytes);

private:
    std::uint64_t m_capacity = 0;
    void* m_data = nullptr;
};

template <class T>
struct Scriptable::tBufferEntry {
    QString name;
    SmartPtr<T> buffer;
};

template <class Plane>
class Scriptable::tBufferMgr {
public:
    tBufferMgr() = default;
    tBufferMgr(const tBufferMgr&) = delete;
    tBufferMgr& operator=(const tBufferMgr&) = delete;

    /// The plane stored under the name and the type's suffix ("_8bit", "_16bit", "_Float"). A new plane, and one that
    /// had to grow, is zero; a plane never shrinks; missing channels are added, zero, in `type`, and the others keep
    /// their samples and their type.
    Plane* Get(const QString& name, DataStorage::ChannelType type, const ISize& size,
               const DataStorage::ChannelSet& channels);

    /// At least `count` elements, neither cleared nor initialised; the three element types share one block per name.
    /// Null when the memory cannot be had.
    template <class T>
    requires(std::same_as<T, unsigned char> || std::same_as<T, unsigned short> || std::same_as<T, float>) T* Get(
        const QString& name, unsigned long count) {
        return static_cast<T*>(block(name, std::uint64_t(count) * sizeof(T)));
    }

    /// The record stored under the name, made by its default constructor on first use. One name serves one type.
    template <class R>
    requires std::derived_from<R, RefCounted<MultiThreadedLocks>> SmartPtr<R> Get(const QString& name) {
        SmartPtr<RefCounted<MultiThreadedLocks>>& slot = m_records[name];
        if (!slot)
            slot = new R();
        return SmartPtr<R>(static_cast<R*>(slot.get()));
    }

    int planeCount() const { return int(m_planes.size()); }

private:
    void* block(const QString& name, std::uint64_t bytes);

    std::map<QString, tBufferEntry<Plane>> m_planes; // keyed with the suffix
    std::map<QString, tBufferEntry<sBuffer>> m_blocks;
    std::map<QString, SmartPtr<RefCounted<MultiThreadedLocks>>> m_records;
};

using BufferMgr = Scriptable::tBufferMgr<DataStorage::PixelPlane>;

extern template class Scriptable::tBufferMgr<DataStorage::PixelPlane>;

} // namespace Nirax::Document
