// A document transform bound to the viewport that shows it, so that the free-transform tool converts points between
// the screen, the image and the layer's contents. A plain value for the GUI thread; the viewport is not owned and must
// be set before any screen conversion.
#pragma once

#include "document/DocXForm.h"
#include "gpu/FastViewport.h"

#include <cmath>

namespace Nirax::Document::XFormUtils {

struct sXFromState {
    sDocXForm transform;
    const GPU::FastViewport* viewport = nullptr;

    void Set(const sDocXForm& other) { transform = other; }
    void Set(const GPU::FastViewport* view, const sDocXForm& other) {
        transform = other;
        viewport = view;
    }
    void Set(const GPU::FastViewport* view, const IPoint& origin, const ISize& size) {
        transform.Set(origin, size);
        viewport = view;
    }
    void Set(const sXFromState& other) { *this = other; }
    bool operator==(const sXFromState& other) const {
        return viewport == other.viewport && transform == other.transform;
    }

    DPoint ScreenToImage(const DPoint& point) const { return viewport->Viewport2Image(point); }
    IPoint ScreenToImage(const IPoint& point) const { return viewport->Viewport2Image(point); }
    DPoint ImageToScreen(const DPoint& point) const { return viewport->Image2Viewport(point); }
    IPoint ImageToScreen(const IPoint& point) const { return viewport->Image2Viewport(point); }

    DPoint ScreenToContents(const DPoint& point) const { return transform.inverse.map(ScreenToImage(point)); }
    IPoint ScreenToContents(const IPoint& point) const {
        const IPoint image = ScreenToImage(point);
        const DPoint contents = transform.inverse.map(DPoint(image.x, image.y));
        return {int(std::trunc(contents.x)), int(std::trunc(contents.y))};
    }
    DPoint ContentsToScreen(const DPoint& point) const { return ImageToScreen(transform.forward.map(point)); }
    IPoint ContentsToScreen(const IPoint& point) const {
        const DPoint image = transform.forward.map(DPoint(point.x, point.y));
        return ImageToScreen(IPoint{int(std::trunc(image.x)), int(std::trunc(image.y))});
    }
};

} // namespace Nirax::Document::XFormUtils
