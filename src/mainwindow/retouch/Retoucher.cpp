#include "mainwindow/retouch/Retoucher.h"

#include "mainwindow/Decorator.h"
#include "mainwindow/PictureView.h"
#include "mainwindow/ToolBox.h"
#include "mainwindow/dialogs/Messages.h"
#include "mainwindow/picture/Workbench.h"
#include "settings/AppVars.h"

#include <QAbstractButton>
#include <QMessageBox>

namespace Nirax {

using Side = PictureView::Side;

Retoucher::Retoucher(const Buttons& buttons, ToolBox& tools, Workbench& workbench, PictureView& view,
                     Decorator& decorator)
    : m_buttons(buttons), m_tools(tools), m_workbench(workbench), m_view(view), m_decorator(decorator) {
    OpenPicture& picture = workbench.picture();
    for (BrushTool* brush : brushes()) {
        brush->targetPlane = &picture.data().resultPlane;
        brush->postFilter = &decorator.filter();
        brush->undoStore = &m_undo;
    }
    m_history.loadedImage = &picture.data().source;
    m_history.effectResult = &picture.effectResult();

    tools.add(buttons.history, &m_history);
    tools.add(buttons.smudge, &m_smudge);
    tools.add(buttons.dodge, &m_dodge);
    tools.add(buttons.burn, &m_burn);
    connect(&tools, &ToolBox::chosen, this, &Retoucher::toolChosen);
    connect(&view, &PictureView::sideChanged, this, &Retoucher::followState);
    connect(&workbench, &Workbench::activityChanged, this, &Retoucher::followState);

    connect(buttons.undo, &QAbstractButton::clicked, this, [this] { take(&BrushUndoRedo::undo); });
    connect(buttons.redo, &QAbstractButton::clicked, this, [this] { take(&BrushUndoRedo::redo); });
    connect(&m_undo, &BrushUndoRedo::UndoRedoChanged, this, &Retoucher::enableButtons, Qt::QueuedConnection);
    connect(&picture, &OpenPicture::resultAccepted, &m_undo, &BrushUndoRedo::clear);
    connect(&picture, &OpenPicture::sourceChanged, this, [this] {
        m_undo.clear();
        m_chosen = nullptr;
    });
}

bool Retoucher::canRetouch() const {
    return m_view.side() == Side::After && m_workbench.isIdle();
}

void Retoucher::toolChosen(DataView::AbstractTool* tool) {
    m_chosen = dynamic_cast<BrushTool*>(tool);
    followState();
    if (m_chosen && !canRetouch())
        emit resultNeeded();
}

/// Taking a brush off the window also commits its stroke.
void Retoucher::followState() {
    enableButtons();
    if (!m_chosen)
        return;
    if (m_view.side() == Side::Before)
        m_tools.select(&m_view.previewTool());
    else
        m_tools.select(canRetouch() ? m_chosen : nullptr);
}

void Retoucher::enableButtons() {
    m_buttons.undo->setEnabled(canRetouch() && m_undo.canUndo());
    m_buttons.redo->setEnabled(canRetouch() && m_undo.canRedo());
}

void Retoucher::take(Step step) {
    if (std::ranges::any_of(brushes(), &BrushTool::strokeOpen))
        return;
    IRegion changed;
    (m_undo.*step)(m_workbench.picture().data().resultPlane, changed);
    if (!changed.isEmpty())
        m_decorator.recalcResult(changed);
}

void Retoucher::stepSize(int direction) {
    constexpr int pixelsPerStep = 4;
    if (m_chosen && canRetouch())
        m_chosen->setBrushSize(m_chosen->shape().brushSize + direction * pixelsPerStep);
}

QString Retoucher::question() const {
    return tr("Change the result by brushes will be lost, continue?");
}

bool Retoucher::hasStrokes() {
    if (m_chosen)
        m_chosen->finishStroke();
    return m_undo.canUndo();
}

bool Retoucher::mayDropStrokes() {
    return !hasStrokes()
           || QMessageBox::question(m_buttons.undo->window(), AppVars::applicationName(), question(),
                                    QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
                  == QMessageBox::Yes;
}

Retoucher::SaveChoice Retoucher::askBeforeSave() {
    if (!hasStrokes())
        return SaveChoice::Rerun;
    const QString why =
        tr("Yes runs the effect again with the new settings. Save as Shown saves the picture on screen, "
           "with its brush work and the settings of its last run, without the newer changes.");
    const auto answer = Messages::ask(m_buttons.undo->window(), AppVars::applicationName(), question() + "\n\n" + why,
                                      {{QMessageBox::Yes}, {QMessageBox::Save, tr("Save as Shown")}, {QMessageBox::No}},
                                      QMessageBox::No);
    return answer == QMessageBox::Yes    ? SaveChoice::Rerun
           : answer == QMessageBox::Save ? SaveChoice::AsShown
                                         : SaveChoice::Cancel;
}

void Retoucher::stopWorkers() {
    m_chosen = nullptr;
    for (BrushTool* brush : brushes()) {
        brush->finishStroke();
        brush->StopJobContext();
    }
}

} // namespace Nirax
