// Loading and saving in memory through a registry with the real formats, and comparing with the toolkit's reader.
#pragma once

#include "fileformat/FileFormatManager.h"
#include "fileformat/MemoryReadWrite.h"
#include "settings/AppSettings.h"
#include "support/Planes.h"
#include "support/Sandbox.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QImage>

namespace Nirax::Test {

using namespace Document;
using namespace Document::FileFormat;

/// Bytes that a stream stands for: they can be read once, in order, and not moved over.
class StreamDevice : public QIODevice {
public:
    explicit StreamDevice(const QByteArray& bytes) : m_bytes(bytes) { open(QIODevice::ReadOnly); }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return m_bytes.size() - m_read + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char* data, qint64 maximum) override {
        const qint64 count = std::min(maximum, m_bytes.size() - m_read);
        std::copy_n(m_bytes.constData() + m_read, count, data);
        m_read += count;
        return count;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_bytes;
    qint64 m_read = 0;
};

inline QByteArray hex(const char* digits) {
    return QByteArray::fromHex(digits);
}

inline QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline QFileInfoList samplesIn(const char* folder, const char* pattern) {
    const QFileInfoList files = QDir(samplePath(folder)).entryInfoList({pattern});
    EXPECT_FALSE(files.isEmpty()) << folder;
    return files;
}

/// The greatest difference of any sample, on the scale of 8 bits; 256 when the sizes differ.
inline int distance(const PixelPlane& plane, const QImage& image) {
    if (plane.size() != ISize(image.width(), image.height()))
        return 256;
    using enum Channel;
    const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
    int worst = 0, offset = 0;
    for (const Channel channel : {Red, Green, Blue, Alpha}) {
        const auto samples = flat<uchar>(plane, channel != Alpha && plane.hasChannel(Gray) ? Gray : channel);
        for (std::size_t i = 0; i < samples.size(); ++i)
            worst = std::max(worst, std::abs(samples[i] - rgba.constBits()[4 * i + offset]));
        ++offset;
    }
    return worst;
}

inline PixelPlane noise(ColorSpace space, bool alpha, ChannelType type = ChannelType::UInt8, ISize size = {75, 67}) {
    return seededPlane(standardChannels(space, alpha), type, size, 1);
}

/// Counts the steps of a load and the estimate that they belong to, and asks it to stop after `stopAfter` steps.
struct CountingProgress : ProgressData {
    void addStep(int count) override {
        ProgressData::addStep(count);
        steps += count;
        estimate = expectedSteps();
        if (steps == stopAfter)
            stopFlag = true;
    }
    int steps = 0, estimate = 0, stopAfter = -1;
};

class FormatTest : public testing::Test {
protected:
    FormatTest() = default;
    void TearDown() override { applicationSettings().clear(); }

    /// Into `loaded` and `metaData`.
    bool load(const QByteArray& bytes, QImage* preview = nullptr) {
        MemoryDevice file(bytes);
        metaData = makeShared<MetaData>();
        return manager.LoadPlane(&file.buffer, "png", loaded, metaData, preview);
    }

    /// With `metaData`, and with the options as `adjust` leaves them.
    template <class Options = FileSaveOptionsBase>
    QByteArray saved(const char* extension, const PixelPlane& plane, std::function<void(Options&)> adjust = {}) {
        return savedThrough<Options>(manager, extension, plane, std::move(adjust));
    }

    /// As saved(), through another registry.
    template <class Options = FileSaveOptionsBase>
    QByteArray savedThrough(FileFormatManager& registry, const char* extension, const PixelPlane& plane,
                            std::function<void(Options&)> adjust = {}) {
        MemoryDevice file;
        const SaveOptionsPtr options = registry.GetNativeSaveOptions(&file.buffer, extension, plane, metaData);
        if (adjust)
            adjust(dynamic_cast<Options&>(*options));
        options->OptionsToLostFeatures();
        EXPECT_TRUE(registry.Save(options)) << registry.LastError().toStdString();
        return file.buffer.data();
    }

    std::string error() const { return manager.LastError().toStdString(); }
    std::vector<int> samples(Channel channel) const {
        const auto bytes = flat<uchar>(loaded, channel);
        return {bytes.begin(), bytes.end()};
    }

    FileFormatManager manager{false, false, false, true, true};
    PixelPlane loaded;
    shared_ptr<MetaData> metaData = makeShared<MetaData>();
};

} // namespace Nirax::Test
