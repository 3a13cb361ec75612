// What a workspace asks of the widgets that show it. The image window binding implements it on the widget side and
// registers itself with WorkSpace::SetViews; the workspace tells it of changes and of its own end, so that nothing
// in the views goes on pointing at a workspace that is gone. GUI thread only.
#pragma once

#include "base/Geometry.h"
#include "datastorage/planes/Channels.h"

#include <QFlags>

#include <optional>

namespace Nirax::Document {

class WorkSpace;
class WorkSpaceFilter;
class WorkSpaceTool;

class WorkSpaceViews {
public:
    /// The image window's view aids that the commands switch.
    enum eViewAid { Rulers, Grid, Guidelines, Snap, GuidelinesLocked, SnapMode };

    virtual ~WorkSpaceViews() = default;

    /// The workspace is being destroyed: take its pyramids, guide tool, filter and tool off the views.
    virtual void WorkSpaceDestroyed(WorkSpace* workspace) = 0;
    /// The workspace exchanged its content with another, these views included: from now on they show `workspace`.
    virtual void WorkSpaceSwapped(WorkSpace* workspace) = 0;
    /// Delivered change flags, after the scene graph has heard of them.
    virtual void WorkSpaceChanged(unsigned changes) = 0;
    /// The working channels (0x4) or the presence of a selection (0x8) changed: the channels shown follow, and the
    /// draw mode or the selection's pyramid once the document is valid.
    virtual void ChannelsChanged(unsigned changes) = 0;
    /// The scene graph reports the document valid.
    virtual void WorkSpaceValidated() = 0;
    /// The channels shown become `channels`, brought in line with those edited.
    virtual void SetVisibleChannels(const DataStorage::ChannelSet& channels) = 0;
    /// The look of the extra channel being edited changed: the image window draws it anew.
    virtual void DrawExtraModeChanged() = 0;
    /// The document's resolution changed: the window's rulers take it.
    virtual void ResolutionChanged() = 0;
    /// The document's guide lines changed: the window reloads them.
    virtual void GuidelinesChanged() = 0;

    /// Whether an image window shows the workspace.
    virtual bool HasImageWindow() const = 0;
    /// The part of the image that the master pane shows, in image pixels, also when the pane has no area; none
    /// without a master pane.
    virtual std::optional<DRect> VisibleImageRect() const = 0;

    /// Whether the window's view aids hold guide lines; ClearGuidelines empties them.
    virtual bool HasGuidelines() const = 0;
    virtual void ClearGuidelines() = 0;

    /// Switches a view aid of the image window; `value` is a bool, or the snap mode's bits.
    virtual void SetViewAid(eViewAid aid, unsigned value) = 0;

    /// Puts the filter (or, with null, nothing) on the image window; the window's tool goes off with it.
    virtual void ShowFilter(WorkSpaceFilter* filter) = 0;
    virtual void ShowTool(WorkSpaceTool* tool) = 0;
    virtual bool IsFilterShown(const WorkSpaceFilter* filter) const = 0;
    virtual bool IsToolShown(const WorkSpaceTool* tool) const = 0;
};

} // namespace Nirax::Document
