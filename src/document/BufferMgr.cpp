#include "document/BufferMgr.h"

#include <cstdlib>

namespace Nirax::Document {

using namespace DataStorage;

Scriptable::sBuffer::~sBuffer() {
    std::free(m_data);
}

bool Scriptable::sBuffer::reserve(std::uint64_t bytes) {
    if (bytes <= m_capacity)
        return true;
    if (bytes > std::uint64_t(SIZE_MAX))
        return false;
    void* grown = std::realloc(m_data, std::size_t(bytes));
    if (!grown)
        return false;
    m_data = grown;
    m_capacity = bytes;
    return true;
}

namespace {

QString typeSuffix(ChannelType type) {
    switch (type) {
    case ChannelType::UInt8: return QStringLiteral("_8bit");
    case ChannelType::UInt16: return QStringLiteral("_16bit");
    case ChannelType::Float: return QStringLiteral("_Float");
    default: return {};
    }
}

} // namespace

template <class Plane>
Plane* Scriptable::tBufferMgr<Plane>::Get(const QString& name, ChannelType type, const ISize& size,
                                          const ChannelSet& channels) {
    const QString key = name + typeSuffix(type);
    tBufferEntry<Plane>& entry = m_planes[key];
    if (!entry.buffer) {
        entry.name = key;
        entry.buffer = makeSmart<Plane>(channels, type, size);
        return entry.buffer.get();
    }
    Plane& plane = *entry.buffer;
    if (plane.width() < size.width || plane.height() < size.height)
        plane.resize(ISize(std::max(plane.width(), size.width), std::max(plane.height(), size.height)), false);
    for (Channel channel : channels)
        if (!plane.hasChannel(channel))
            plane.addChannel(channel, type);
    return &plane;
}

template <class Plane>
void* Scriptable::tBufferMgr<Plane>::block(const QString& name, std::uint64_t bytes) {
    tBufferEntry<sBuffer>& entry = m_blocks[name];
    if (!entry.buffer) {
        entry.name = name;
        entry.buffer = makeSmart<sBuffer>();
    }
    return entry.buffer->reserve(bytes) ? entry.buffer->data() : nullptr;
}

template class Scriptable::tBufferMgr<PixelPlane>;

} // namespace Nirax::Document
