// The frame that every layer-effect panel follows. The host makes the panel through the effect's MakePropertyUI, calls
// start(WorkSpace*) and, when it closes the panel, accept(bool), both by name through the meta-object. In between one
// transaction, "Layer Effect Options", is open: each control writes its value at once into a writable copy of the
// effect, taken on the first change, so the composite follows live; accept commits only a real change. What differs
// from effect to effect is a table of rows (EffectPanelRows.h). GUI thread only.
#pragma once

#include "document/LayerEffect.h"

#include <QWidget>

#include <memory>

class QComboBox;

namespace Ui {
class EffectPanelClass;
}

namespace Nirax::GUI {
class ColorWidget;
class Param;
} // namespace Nirax::GUI

namespace Nirax::Document {

class Layer;
class WorkSpace;

class EffectPanel : public QWidget {
    Q_OBJECT

public:
    ~EffectPanel() override;

public slots:
    /// Binds the workspace and opens the transaction.
    void start(Nirax::Document::WorkSpace* workspace);
    /// Commits when `ok` and the effect differs from the one the panel opened on; rolls back otherwise.
    void accept(bool ok);
    /// Writes the panel's defaults, unless the panel says that the effect already holds them.
    void OnDefaultPressed();

protected:
    EffectPanel(const LayerEffect::DataPointers& context, QWidget* parent);

    Ui::EffectPanelClass& form() const { return *m_form; }
    /// Whether a transaction is open: before start and after accept every handler does nothing.
    bool editing() const;
    /// The effect in the layer the panel reads: the opening layer, or the writable one once it was taken.
    const LayerEffect* shownEffect() const;
    /// The writable effect, taking the writable layer on first use.
    LayerEffect* writableEffect();
    /// Tells the scene graph that the effect changed, and with `notify` the workspace's listeners too.
    void invalidate(bool notify = true);

    /// Sets the texts of the panel's own rows again, after the form's, in a new interface language.
    virtual void retranslate() = 0;
    void changeEvent(QEvent* event) override;

    /// The panel's own parts: show a record, compare with the defaults by identity, write the defaults.
    virtual void showEffect(const LayerEffect& effect) = 0;
    virtual bool holdsDefaults(const LayerEffect& effect) const = 0;
    virtual void writeDefaults(LayerEffect& effect) const = 0;

    /// A parameter row added below the blend mode, in the group box's grid.
    GUI::Param* addParam(const char* name, const QString& text, int low, int high);

    /// The next free row of the grid, and the one taken last.
    int takeRow() { return m_nextRow++; }
    int lastRow() const { return m_nextRow - 1; }

    QComboBox* blendModes() const;
    GUI::ColorWidget* colorSwatch() const;

private:
    void allocLayerRW();
    const LayerEffect* effectOf(const Layer* layer) const;

    std::unique_ptr<Ui::EffectPanelClass> m_form;
    WorkSpace* m_workspace = nullptr;
    LayerEffect::DataPointers m_context;
    const Layer* m_read = nullptr;
    Layer* m_writable = nullptr;
    int m_nextRow = 1;
};

} // namespace Nirax::Document
