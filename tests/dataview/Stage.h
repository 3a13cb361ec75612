// A shown image window with an image of 1000 x 800 and a navigator beside it.
#pragma once

#include "datastorage/pyramids/DataPyramid.h"
#include "dataview/ImageWindow.h"
#include "dataview/Navigator.h"
#include "gpu/FastViewport.h"
#include "support/MouseDriver.h"
#include "support/Planes.h"
#include "support/Waiting.h"

#include <QHBoxLayout>
#include <gtest/gtest.h>

namespace Nirax::Detail {

template <class T>
void PrintTo(const PointT<T>& point, std::ostream* out) {
    *out << "(" << point.x << ", " << point.y << ")";
}

} // namespace Nirax::Detail

namespace Nirax::DataView {

using namespace DataStorage;
using Nirax::Test::comesOnScreen;
using Nirax::Test::eventually;
using Nirax::Test::MouseDriver;

/// Red grows to the right and green downwards, whatever the size.
inline PixelPlane ramps(const ISize& size) {
    PixelPlane plane(ChannelSet{Channel::Red, Channel::Green, Channel::Blue}, ChannelType::UInt8, size);
    plane.addChannel(Channel::Red,
                     Test::channelOf<std::uint8_t>(size, [&](int x, int) { return x * 256 / size.width; }));
    plane.addChannel(Channel::Green,
                     Test::channelOf<std::uint8_t>(size, [&](int, int y) { return y * 256 / size.height; }));
    return plane;
}

inline double distance(const DPoint& a, const DPoint& b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

class Stage : public testing::Test {
protected:
    void SetUp() override {
        auto* row = new QHBoxLayout(top.get());
        row->addWidget(window, 1);
        row->addWidget(navigator);
        navigator->setFixedWidth(240);
        top->setGeometry(0, 0, 800, 440);
        window->SetNavigator(navigator);
        pane->Connect(&image);
        navigator->Viewport()->Connect(&reduced);
        top->show();
        ASSERT_TRUE(comesOnScreen(top.get()));
        window->Reset();
        mouse.warp({100, 100});
    }

    /// Waits for the deferred update that may be on its way.
    void settle() {
        QCoreApplication::processEvents();
        EXPECT_TRUE(eventually([&] { return !window->HasDefferedUpdate(); }));
    }

    template <class Widget = QWidget>
    Widget* child(const char* name) const {
        return top->findChild<Widget*>(name);
    }

    IPoint at(int x, int y) const { return window->Image2Viewport(IPoint{x, y}); }
    DPoint under(const IPoint& pos) const { return pane->Viewport2Image(pos.as<double>()); }

    DataPyramid image{ramps({1000, 800})};
    DataPyramid reduced{ramps({500, 400})};
    DataPyramid before{ramps({500, 400})};
    std::unique_ptr<QWidget> top = std::make_unique<QWidget>();
    ImageWindow* window = new ImageWindow(top.get());
    Navigator* navigator = new Navigator(top.get());
    GPU::FastViewport* pane = window->MasterViewport();
    MouseDriver mouse{pane};
};

} // namespace Nirax::DataView
