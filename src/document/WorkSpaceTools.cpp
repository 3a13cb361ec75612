// Installing a workspace's filter and tool, and telling them what changed.
#include "document/WorkSpace.h"
#include "document/WorkSpaceFilter.h"
#include "document/WorkSpaceViews.h"

#include <QTimer>

namespace Nirax::Document {

namespace {

// The changes each kind of object hears, by whether its image window shows it.
constexpr unsigned unshownMask = 0x8000;
constexpr unsigned singleLayerToolMask = 0x40B6D4, toolMask = 0x40BFF4, filterMask = 0x408010;

WorkSpace::ImageWindowBinding& imageWindowBinding() {
    static WorkSpace::ImageWindowBinding binding;
    return binding;
}

} // namespace

void WorkSpace::SetImageWindowBinding(ImageWindowBinding binding) {
    imageWindowBinding() = std::move(binding);
}

void WorkSpace::SetFilterToImageWindow(const WorkSpaceFilter* filter, DataView::ImageWindow* window) const {
    if (window && imageWindowBinding().setFilter)
        imageWindowBinding().setFilter(window, filter);
}

void WorkSpace::SetToolToImageWindow(const WorkSpaceTool* tool, DataView::ImageWindow* window) const {
    if (window && imageWindowBinding().setTool)
        imageWindowBinding().setTool(window, tool);
}

// The window the adapter is connected to need not be the views' one, and the views' window may still hold an adapter
// that another window took over since.
void WorkSpace::takeOffWindows(const WorkSpaceFilter& filter) const {
    SetFilterToImageWindow(nullptr, filter.ImageWindow());
    if (m_views && m_views->IsFilterShown(&filter))
        m_views->ShowFilter(nullptr);
}

void WorkSpace::takeOffWindows(const WorkSpaceTool& tool) const {
    SetToolToImageWindow(nullptr, tool.ImageWindow());
    if (m_views && m_views->IsToolShown(&tool))
        m_views->ShowTool(nullptr);
}

WorkSpaceFilter* WorkSpace::Filter() const {
    return m_filter.get();
}

WorkSpaceTool* WorkSpace::Tool() const {
    return m_tool.get();
}

void WorkSpace::SetFilter(const SmartPtr<WorkSpaceFilter>& filter) {
    if (filter.get() == m_filter.get())
        return;
    if (WorkSpaceFilter* old = m_filter.get(); old && old->Installation().workSpace) {
        takeOffWindows(*old);
        old->OnDisconnectWorkSpace();
        old->Installation().workSpace = nullptr;
    }
    if (m_tool)
        SetTool(nullptr);
    // The reference may name what the assignment below releases: the copy holds the filter meanwhile.
    const SmartPtr<WorkSpaceFilter> kept = filter; // NOLINT(performance-unnecessary-copy-initialization)
    m_filter = filter;
    WorkSpaceFilter* added = kept.get();
    if (!added || added->Installation().workSpace == this)
        return;
    if (WorkSpace* other = added->Installation().workSpace)
        other->SetFilter(nullptr);
    added->Installation().workSpace = this;
    added->OnConnectWorkSpace();
    if (m_views && m_views->HasImageWindow())
        m_views->ShowFilter(added);
}

void WorkSpace::SetTool(const SmartPtr<WorkSpaceTool>& tool) {
    if (tool.get() == m_tool.get())
        return;
    if (WorkSpaceTool* old = m_tool.get(); old && old->Installation().workSpace) {
        takeOffWindows(*old);
        old->Installation().workSpace = nullptr;
    }
    // The reference may name what the assignment below releases: the copy holds the tool meanwhile.
    const SmartPtr<WorkSpaceTool> kept = tool; // NOLINT(performance-unnecessary-copy-initialization)
    m_tool = tool;
    WorkSpaceTool* added = kept.get();
    if (!added || added->Installation().workSpace == this)
        return;
    if (WorkSpace* other = added->Installation().workSpace)
        other->SetTool(nullptr);
    added->Installation().workSpace = this;
    if (m_views && m_views->HasImageWindow())
        m_views->ShowTool(added);
}

void WorkSpace::deliverToTools(eWorkSpaceChanges changes) {
    const unsigned all = changes.toInt();
    if (WorkSpaceTool* tool = m_tool.get()) {
        const bool shown = tool->Installation().HasImageWindow();
        const unsigned mask = !shown ? unshownMask : tool->WorkOnlyWithSingleLayer() ? singleLayerToolMask : toolMask;
        if (all & mask)
            tool->OnWorkSpaceChanges(int(all & mask));
    }
    if (WorkSpaceFilter* filter = m_filter.get()) {
        const unsigned mask = filter->Installation().HasImageWindow() ? filterMask : unshownMask;
        if (all & mask)
            filter->OnWorkSpaceChanges(int(all & mask));
    }
}

void WorkSpace::RequestRemove_NIG_Filter() {
    if (m_filter)
        QTimer::singleShot(0, this, &WorkSpace::EmitRemove_NIG_Filter);
}

void WorkSpace::EmitRemove_NIG_Filter() {
    if (m_filter)
        emit WorkSpaceChanges(int(WS_RemoveFilter));
}

} // namespace Nirax::Document
