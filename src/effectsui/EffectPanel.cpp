#include "effectsui/EffectPanel.h"

#include "document/WorkSpace.h"
#include "gui/ColorWidget.h"
#include "gui/Param.h"
#include "ui_EffectPanel.h"

namespace Nirax::Document {

EffectPanel::EffectPanel(const LayerEffect::DataPointers& context, QWidget* parent)
    : QWidget(parent), m_form(new Ui::EffectPanelClass), m_context(context), m_read(context.layer) {
    m_form->setupUi(this);
    // A single click opens the colour dialog; a right click must not clear the colour of an effect.
    m_form->color->setClickMode(GUI::ColorWidget::ClickMode::OpensDialog);
    m_form->color->setClearable(false);
    connect(m_form->btnDefault, &QPushButton::pressed, this, &EffectPanel::OnDefaultPressed);
}

EffectPanel::~EffectPanel() = default;

void EffectPanel::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        m_form->retranslateUi(this);
        retranslate();
    }
}

QComboBox* EffectPanel::blendModes() const {
    return m_form->cbBlendMode;
}

GUI::ColorWidget* EffectPanel::colorSwatch() const {
    return m_form->color;
}

GUI::Param* EffectPanel::addParam(const char* name, const QString& text, int low, int high) {
    auto* param = new GUI::Param(m_form->groupBox);
    param->setObjectName(name);
    param->setText(text);
    param->setRange(low, high);
    m_form->gridLayout_2->addWidget(param, m_nextRow++, 0, 1, 3);
    return param;
}

void EffectPanel::start(WorkSpace* workspace) {
    m_workspace = workspace;
    if (m_workspace)
        m_workspace->BeginTransaction("Layer Effect Options", QString(), BusyPropertyDialog);
}

bool EffectPanel::editing() const {
    return m_workspace && m_workspace->IsInTransaction();
}

const LayerEffect* EffectPanel::effectOf(const Layer* layer) const {
    if (!layer || m_context.index < 0 || std::size_t(m_context.index) >= layer->GetEffects().size())
        return nullptr;
    return layer->GetEffects()[std::size_t(m_context.index)].get();
}

const LayerEffect* EffectPanel::shownEffect() const {
    return effectOf(m_read);
}

void EffectPanel::allocLayerRW() {
    if (m_writable)
        return;
    m_writable = m_workspace->rwGetLayer(m_workspace->rwDocument(), m_context.layer->Id(), 0);
    m_read = m_writable;
}

LayerEffect* EffectPanel::writableEffect() {
    allocLayerRW();
    return m_writable ? m_workspace->rwLayerEffect(m_writable->Id(), m_context.index) : nullptr;
}

void EffectPanel::invalidate(bool notify) {
    const Layer* layer = m_writable ? m_writable : m_context.layer;
    m_workspace->InvalidateLayerEffects(layer->Id(), m_context.index, layer->BlendChannels());
    if (notify)
        m_workspace->SendWorkSpaceChanges(WS_LiveUpdate);
}

void EffectPanel::OnDefaultPressed() {
    const LayerEffect* effect = shownEffect();
    if (!editing() || !effect || holdsDefaults(*effect))
        return;
    LayerEffect* target = writableEffect();
    if (!target)
        return;
    writeDefaults(*target);
    showEffect(*target);
    m_workspace->InvalidateLayerEffects(m_writable->Id(), m_context.index);
}

void EffectPanel::accept(bool ok) {
    if (!editing())
        return;
    const LayerEffect* opening = effectOf(m_context.layer);
    const LayerEffect* now = m_writable ? effectOf(m_writable) : nullptr;
    const bool changed = now && opening && !now->IsEqualParameters(opening);
    if (changed && ok)
        m_workspace->Commit();
    else
        m_workspace->Rollback();
}

} // namespace Nirax::Document
