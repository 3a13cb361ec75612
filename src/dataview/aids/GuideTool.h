// Places the guide that is dragged out of a ruler. Its owner hands it to Assistant::SetGuideTool. GUI thread only.
#pragma once

#include "dataview/aids/PlacementTool.h"
#include "dataview/aids/Schemes.h"

namespace Nirax::DataView {

class GuideTool : public PlacementTool {
public:
    GuideTool();

    void OnConnectImageWindow(ImageWindow* window) override;
    void OnDisconnectImageWindow() override;
    SnapModes GetSnapMode() const override;
    void OnKeyPress(unsigned key, Qt::KeyboardModifiers modifiers, bool autoRepeat, bool& handled,
                    unsigned long time) override;
    void OnKeyRelease(unsigned key, Qt::KeyboardModifiers modifiers, bool autoRepeat, bool& handled,
                      unsigned long time) override;

protected:
    // For a tool that keeps its guides in a document. Every drag ends with Commit or Rollback.
    virtual void SaveGuideline(const Guideline& guide);
    virtual void BeginTransaction() {}
    virtual void Commit() {}
    virtual void Rollback() {}

private:
    void OnBegin() override { BeginTransaction(); }
    std::vector<DPoint> LinesThrough(const DPoint& pos, const DSize& paneSize) const override;
    void OnDrop(const DPoint& imagePoint, bool insidePane) override;
    Qt::Orientation Orientation() const;
};

} // namespace Nirax::DataView
