// Walks a layer tree. A group calls EnterLayerGroup, its children in the visitor's direction while the stop flag is
// clear, then ExitLayerGroup even when a child stopped the walk, so a visitor that visits groups after their children
// and stops at its target still sees every enclosing group, innermost first.
#pragma once

namespace Nirax::Document {

class Layer;
class LayerGroup;
class AdjustLayer;
class RasterLayer;
class ArtisticLayer;
class ShapesLayer;
class TextLayer;

class LayerVisitor {
public:
    virtual ~LayerVisitor() = default;

    virtual void EnterLayerGroup(const LayerGroup* group);
    virtual void ExitLayerGroup(const LayerGroup* group);
    virtual void VisitLayerGroup(const LayerGroup* group);
    virtual void VisitAdjustLayer(const AdjustLayer* layer);
    virtual void VisitRasterLayer(const RasterLayer* layer);
    virtual void VisitArtisticLayer(const ArtisticLayer* layer);
    virtual void VisitShapesLayer(const ShapesLayer* layer);
    virtual void VisitTextLayer(const TextLayer* layer);
    virtual void UnhandledVisit(const Layer*) {}

    bool stop = false;
    bool groupFirst = false; // visit a group before its children
    bool forward = true;     // children from the first (the front) to the last
};

} // namespace Nirax::Document
