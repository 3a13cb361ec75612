// The document's tree queries as visitors: the parent of a layer, the groups that enclose it, whether it shows, its
// locks, and the ids in use. Each is a value a caller makes, hands to the root's Accept and reads; any thread that
// may read the document may use one.
#pragma once

#include "document/Layer.h"
#include "document/LayerGroup.h"
#include "document/LayerVisitor.h"

#include <vector>

namespace Nirax::Document {
namespace Helpers {

/// The base of the tree queries: each walks children forward and visits a group after its children, so once the
/// target is met (and the walk stopped) exactly the groups that enclose it follow, innermost first.
class TargetVisitor : public LayerVisitor {
public:
    explicit TargetVisitor(unsigned target) : m_target(target) {}

    void UnhandledVisit(const Layer* layer) override { meet(layer); }
    void VisitLayerGroup(const LayerGroup* group) override {
        if (found)
            enclosing(group);
        else
            meet(group);
    }

    bool found = false;

protected:
    virtual void atTarget(const Layer*) {}
    virtual void enclosing(const LayerGroup*) {}

private:
    void meet(const Layer* layer) {
        if (layer->Id() != m_target || found)
            return;
        found = true;
        stop = true;
        atTarget(layer);
    }

    unsigned m_target;
};

class FindParentVisitor : public TargetVisitor {
public:
    using TargetVisitor::TargetVisitor;
    void enclosing(const LayerGroup* group) override {
        if (!parent)
            parent = group;
    }
    const LayerGroup* parent = nullptr;
};

class GetPathToLayerVisitor : public TargetVisitor {
public:
    using TargetVisitor::TargetVisitor;
    void enclosing(const LayerGroup* group) override {
        if (group->Id() != 0)
            ids.push_back(group->Id());
    }
    std::vector<unsigned> ids; // innermost first, without the root
};

class GetParentsToLayerVisitor : public TargetVisitor {
public:
    using TargetVisitor::TargetVisitor;
    void enclosing(const LayerGroup* group) override { groups.push_back(group); }
    std::vector<const LayerGroup*> groups; // innermost first, the root last
};

class CalcTotalVisible : public TargetVisitor {
public:
    using TargetVisitor::TargetVisitor;
    void atTarget(const Layer* layer) override { visible = layer->State() & eLayerState::Visible; }
    void enclosing(const LayerGroup* group) override {
        if (group->Id() != 0 && !(group->State() & eLayerState::Visible))
            hidden = true;
    }
    bool visible = false;
    bool hidden = false;
};

class CalcTotalLocks : public TargetVisitor {
public:
    using TargetVisitor::TargetVisitor;
    void atTarget(const Layer* layer) override { own |= layer->Locks(); }
    void enclosing(const LayerGroup* group) override {
        if (!parent)
            parent = group;
        if (group->Id() != 0)
            inherited |= group->Locks();
    }
    LayerLocks own;
    LayerLocks inherited;
    const LayerGroup* parent = nullptr;
};

} // namespace Helpers

/// Collects the id of every layer and group but the root, groups before their children.
class FnMakeLayerId : public LayerVisitor {
public:
    FnMakeLayerId() { groupFirst = true; }
    void VisitLayerGroup(const LayerGroup* group) override { add(group); }
    void UnhandledVisit(const Layer* layer) override { add(layer); }
    std::vector<unsigned> ids;

private:
    void add(const Layer* layer) {
        if (layer->Id() != 0)
            ids.push_back(layer->Id());
    }
};

} // namespace Nirax::Document
