// The worker's batches, and the transaction that makes one undo step of a stroke.
#include "tools/brushes/BrushTool.h"

#include "datastorage/transfer/Transfer.h"
#include "postfx/BasePostFilter.h"
#include "tools/brushes/BrushUndoRedo.h"

namespace Nirax {

using DataStorage::PixelPlane;

void BrushTool::DoFillJobData(const void* node) {
    m_pendingNodes.push_back(*static_cast<const NodeInfo*>(node));
}

bool BrushTool::PrepareJobData() {
    m_workingNodes = std::exchange(m_pendingNodes, {});
    return !m_workingNodes.empty();
}

/// However many nodes have come while the worker was busy, they are applied and published once.
void BrushTool::EvalJob() {
    for (const NodeInfo& node : m_workingNodes)
        if (IsEnabledJobContext())
            evaluate(node);
    if (IsEnabledJobContext() && m_strokeOpen)
        Apply(false);
    SendSignalToGUI(IsEnabledJobContext() ? PublishRequest : RollbackRequest, nullptr);
}

void BrushTool::evaluate(const NodeInfo& node) {
    if (node.kind == NodeInfo::Begin)
        SendSignalToGUI(BeginRequest, nullptr);
    // What is left of a stroke that was rolled back draws nothing.
    if (node.kind == NodeInfo::None || !m_strokeOpen)
        return;

    if (node.kind == NodeInfo::Continue)
        DrawPair(m_lastNode, node);
    else
        DrawOne(node);
    m_lastNode = node;

    if (node.kind == NodeInfo::End && IsEnabledJobContext()) {
        Apply(true);
        SendSignalToGUI(CommitRequest, nullptr);
    }
}

void BrushTool::SignalFromWorkThread(int tag, const void*) {
    switch (tag) {
    case BeginRequest: TransactionBegin(); break;
    case CommitRequest: TransactionCommit(); break;
    case RollbackRequest: TransactionRollback(); break;
    case PublishRequest: InvalidateLayer(); break;
    default: break;
    }
}

void BrushTool::TransactionBegin() {
    maskBuilder.update(m_shape);
    sourcePlane = workPlane = targetPlane ? *targetPlane : PixelPlane();
    dirtyRegion.clear();
    m_transactionRegion.clear();
    m_strokeOpen = true;
}

void BrushTool::InvalidateLayer() {
    publish(workPlane, dirtyRegion);
    m_transactionRegion |= dirtyRegion;
    dirtyRegion.clear();
}

void BrushTool::TransactionCommit() {
    InvalidateLayer();
    m_strokeOpen = false;
    if (undoStore)
        undoStore->push(sourcePlane, m_transactionRegion);
}

void BrushTool::TransactionRollback() {
    if (!m_strokeOpen.exchange(false))
        return;
    dirtyRegion.clear();
    workPlane = sourcePlane;
    publish(sourcePlane, m_transactionRegion);
}

void BrushTool::publish(const PixelPlane& plane, const IRegion& region) {
    if (region.isEmpty() || !targetPlane)
        return;
    copy(*targetPlane, plane, plane.channelSet(), region, {});
    if (postFilter)
        postFilter->SourceChanged(region);
}

} // namespace Nirax
