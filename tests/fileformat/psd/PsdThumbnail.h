// The thumbnail resource of a layered-format file, built by hand for the tests that read one.
#pragma once

#include "fileformat/FileFormatManager.h"
#include "fileformat/MemoryReadWrite.h"

#include <gtest/gtest.h>

namespace Nirax::Test {

/// An 8-bit RGB plane of one colour.
inline DataStorage::PixelPlane colouredPlane(const ISize& size, QRgb colour) {
    using DataStorage::Channel;
    DataStorage::PixelPlane plane(DataStorage::ChannelSet{Channel::Red, Channel::Green, Channel::Blue},
                                  DataStorage::ChannelType::UInt8, size);
    const std::pair<Channel, int> values[] = {
        {Channel::Red, qRed(colour)}, {Channel::Green, qGreen(colour)}, {Channel::Blue, qBlue(colour)}};
    for (const auto& [channel, value] : values) {
        const auto sample = std::uint8_t(value);
        plane.channelReadWrite(channel)->fillRect(plane.rect(), &sample);
    }
    return plane;
}

/// The whole resource block 1036: its 28-byte header, then a JPEG file of that size and colour.
inline QByteArray thumbnailResource(const ISize& size, QRgb colour) {
    using namespace Document::FileFormat;
    FileFormatManager images{false, false, false, true, false};
    MemoryDevice jpeg;
    const SaveOptionsPtr options = images.GetNativeSaveOptions(&jpeg.buffer, "jpg", colouredPlane(size, colour),
                                                               Document::shared_ptr<Document::MetaData>());
    EXPECT_TRUE(options && images.Save(options)) << images.LastError().toStdString();
    const QByteArray bytes = jpeg.buffer.data();
    MemoryReadWrite data(bigEndian);
    const quint32 rowBytes = (3 * quint32(size.width) + 3) & ~3u;
    for (const quint32 field : {1u, quint32(size.width), quint32(size.height), rowBytes,
                                rowBytes * quint32(size.height), quint32(bytes.size())})
        data.WriteLong(field);
    data.WriteWord(24);
    data.WriteWord(1);
    data.Write(bytes);
    MemoryReadWrite block(bigEndian);
    block.Write("8BIM");
    block.WriteWord(1036);
    block.WriteWord(0);
    block.WriteLong(quint32(data.Bytes().size()));
    block.Write(data.Bytes());
    if (data.Bytes().size() % 2)
        block.PutChar(0);
    return block.Bytes();
}

} // namespace Nirax::Test
