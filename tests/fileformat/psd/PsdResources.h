// The image resources of a layered-format file as the tests look at them: listed in their order, and one renamed in
// place, which keeps every length of the file.
#pragma once

#include "datastorage/planes/PixelPlane.h"
#include "support/Planes.h"

#include <QByteArray>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace Nirax::Test {

/// Where the resource section's blocks begin and end.
inline std::pair<qsizetype, qsizetype> resourceSpan(const QByteArray& file) {
    const auto at32 = [&](qsizetype at) { return qsizetype(qFromBigEndian<quint32>(file.constData() + at)); };
    const qsizetype section = 26 + 4 + at32(26);
    return {section + 4, section + 4 + at32(section)};
}

/// The blocks of the resource section in their order: each one's id, where it starts and its data.
struct ResourceBlock {
    quint16 id;
    qsizetype start;
    QByteArray data;
};

inline std::vector<ResourceBlock> resourceBlocks(const QByteArray& file) {
    std::vector<ResourceBlock> blocks;
    auto [at, end] = resourceSpan(file);
    while (at + 12 <= end && file.mid(at, 4) == "8BIM") {
        const quint16 id = qFromBigEndian<quint16>(file.constData() + at + 4);
        const auto nameLength = qsizetype(uchar(file[at + 6]));
        const qsizetype size = at + 6 + ((nameLength + 2) & ~qsizetype(1));
        const auto length = qsizetype(qFromBigEndian<quint32>(file.constData() + size));
        blocks.push_back({id, at, file.mid(size + 4, length)});
        at = size + 4 + length + length % 2;
    }
    return blocks;
}

inline std::vector<quint16> resourceIds(const QByteArray& file) {
    std::vector<quint16> ids;
    for (const ResourceBlock& block : resourceBlocks(file))
        ids.push_back(block.id);
    return ids;
}

/// The file with the first resource of one id given another.
inline QByteArray renamedResource(QByteArray file, quint16 from, quint16 to) {
    for (const ResourceBlock& block : resourceBlocks(file))
        if (block.id == from) {
            qToBigEndian(to, file.data() + block.start + 4);
            return file;
        }
    ADD_FAILURE() << "no resource " << from;
    return file;
}

/// The same picture as a file stores it with transparency, its colours laid over white: equal opacities (floats a
/// step apart), and colours a step apart at the most once multiplied by their opacity. The first difference in words,
/// or nothing.
inline std::string differenceOverWhite(const DataStorage::PixelPlane& read, const DataStorage::PixelPlane& written) {
    using DataStorage::Channel;
    using DataStorage::ChannelType;
    const ChannelType type = written.channelType(Channel::Alpha);
    const double step = type == ChannelType::UInt8 ? 1.0 / 255 : type == ChannelType::UInt16 ? 1.0 / 65535 : 1e-6;
    const std::vector<double> alpha = flat<double>(written, Channel::Alpha),
                              readAlpha = flat<double>(read, Channel::Alpha);
    for (std::size_t i = 0; i < alpha.size(); ++i)
        if (std::abs(readAlpha[i] - alpha[i]) > (type == ChannelType::Float ? step : 0))
            return "Alpha at " + std::to_string(i) + ": " + std::to_string(readAlpha[i]) + " against "
                   + std::to_string(alpha[i]);
    for (const Channel channel : written.channelSet(DataStorage::ChannelFilter::Color)) {
        const std::vector<double> a = flat<double>(read, channel), b = flat<double>(written, channel);
        for (std::size_t i = 0; i < a.size(); ++i)
            if (std::abs(a[i] - b[i]) * alpha[i] > step * 1.01)
                return std::to_string(int(channel)) + " at " + std::to_string(i) + ": " + std::to_string(a[i])
                       + " against " + std::to_string(b[i]) + " at opacity " + std::to_string(alpha[i]);
    }
    return "";
}

} // namespace Nirax::Test
