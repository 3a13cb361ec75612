// A shown image window with a picture of 400 x 300 at full size.
#pragma once

#include "datastorage/pyramids/DataPyramid.h"
#include "dataview/ImageWindow.h"
#include "gpu/FastViewport.h"
#include "support/MouseDriver.h"
#include "support/Planes.h"
#include "support/Waiting.h"

#include <QMessageBox>
#include <gtest/gtest.h>

namespace Nirax::Test {

using namespace DataStorage;

inline const ChannelSet rgb{Channel::Red, Channel::Green, Channel::Blue};
inline const ChannelSet rgba = rgb | ChannelSet{Channel::Alpha};

/// The same 8-bit value in all channels.
inline PixelPlane evenPlane(const ChannelSet& channels, const ISize& size, std::uint8_t value) {
    PixelPlane plane(channels, ChannelType::UInt8, size);
    for (Channel channel : channels)
        plane.channelReadWrite(channel)->fillRect(plane.rect(), &value);
    return plane;
}

inline int sample(const PixelPlane& plane, int x, int y, Channel channel = Channel::Red) {
    return sampleAt<std::uint8_t>(plane, channel, x, y);
}

/// Gives the text of the message box that `action` opens, or nothing.
inline QString messageDuring(const std::function<void()>& action) {
    QString text;
    QTimer reader;
    reader.callOnTimeout([&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            text = box->text();
            box->accept();
        }
    });
    reader.start(1);
    action();
    return text;
}

class Easel : public testing::Test {
protected:
    static constexpr ISize size{400, 300};

    void SetUp() override {
        window.setGeometry(0, 0, 640, 480);
        pane->Connect(&shown);
        window.show();
        ASSERT_TRUE(comesOnScreen(&window));
        window.Reset();
        mouse.warp(at(200, 150));
        QCoreApplication::processEvents();
    }
    void TearDown() override { pane->Disconnect(&shown); }

    IPoint at(int x, int y) const { return window.Image2Viewport(IPoint{x, y}); }

    DataPyramid shown{evenPlane(rgba, size, 255)};
    DataView::ImageWindow window;
    GPU::FastViewport* pane = window.MasterViewport();
    MouseDriver mouse{pane};
};

} // namespace Nirax::Test
