// A rectangle of a channel as rows in memory. One thread keeps a block and reads area after area into it.
#pragma once

#include "datastorage/transfer/ChannelTransfer.h"

#include <vector>

namespace Nirax::DataStorage {

template <class T>
class SampleBlock {
public:
    /// `area` lies inside the channel, whose samples are of type T.
    void read(const DataChannel& channel, const IRect& area) {
        resize(area.size());
        getData(channel, area, m_samples.data(), stride() * std::ptrdiff_t(sizeof(T)));
    }

    void write(DataChannel& channel, IPoint position) const {
        setData(channel, IRect(position, m_size), m_samples.data(), stride() * std::ptrdiff_t(sizeof(T)));
    }

    /// The memory only ever grows, and keeps its content.
    void resize(ISize size) {
        m_size = size;
        if (std::ssize(m_samples) < size.area())
            m_samples.resize(size.area());
    }

    ISize size() const { return m_size; }
    std::ptrdiff_t stride() const { return m_size.width; }
    const T* row(int y) const { return m_samples.data() + y * stride(); }
    T* row(int y) { return m_samples.data() + y * stride(); }

private:
    ISize m_size;
    std::vector<T> m_samples;
};

} // namespace Nirax::DataStorage
