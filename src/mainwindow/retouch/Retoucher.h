// Joins the four brushes to the window: their buttons, the picture that they paint on, and undo and redo. A brush is
// on the image window only while the result shows and no job runs. The window owns it; GUI thread.
#pragma once

#include "tools/brushes/BrushUndoRedo.h"
#include "tools/brushes/DodgeBurnTool.h"
#include "tools/brushes/HistoryTool.h"
#include "tools/brushes/SmudgeTool.h"

class QAbstractButton;

namespace Nirax {

class Decorator;
class PictureView;
class ToolBox;
class Workbench;

class Retoucher : public QObject {
    Q_OBJECT

public:
    struct Buttons {
        QAbstractButton *history, *smudge, *dodge, *burn, *undo, *redo;
    };

    /// The decorator carries changes of the result plane to the screen.
    Retoucher(const Buttons& buttons, ToolBox& tools, Workbench& workbench, PictureView& view, Decorator& decorator);

    /// Makes the brush in hand a step smaller (-1) or larger (1).
    void stepSize(int direction);

    /// Before the result is replaced: true if it holds no brush work, or the user lets that go.
    bool mayDropStrokes();

    enum class SaveChoice { Rerun, AsShown, Cancel };
    /// Before a save for settings that the retouched result no longer matches: run again and lose the brush work (also
    /// when there is none), save the picture as it is shown, or neither.
    SaveChoice askBeforeSave();

    /// Ends the brushes' workers. Events are delivered meanwhile, so the window calls it while it is still whole.
    void stopWorkers();

signals:
    /// A brush was chosen, and waits for the result to show.
    void resultNeeded();

private:
    using Step = void (BrushUndoRedo::*)(DataStorage::PixelPlane&, IRegion&);

    std::array<BrushTool*, 4> brushes() { return {&m_history, &m_smudge, &m_dodge, &m_burn}; }
    bool canRetouch() const;
    QString question() const;
    /// Ends the stroke in hand first.
    bool hasStrokes();
    void toolChosen(DataView::AbstractTool* tool);
    void followState();
    void enableButtons();
    void take(Step step);

    const Buttons m_buttons;
    ToolBox& m_tools;
    Workbench& m_workbench;
    PictureView& m_view;
    Decorator& m_decorator;

    BrushUndoRedo m_undo;
    HistoryTool m_history;
    SmudgeTool m_smudge;
    DodgeBurnTool m_dodge{false};
    DodgeBurnTool m_burn{true};
    BrushTool* m_chosen = nullptr; ///< The user's tool, even while another stands in for it.
};

} // namespace Nirax
