#include "effectsui/CombinerUI.h"

#include "document/WorkSpace.h"
#include "effectsui/BlendModeBox.h"
#include "ui_CombinerUI.h"

#include <cmath>

namespace Nirax::Document {

using namespace DataStorage;
using sParam = LayerCombinerFilter::sParam;

namespace {

/// The short names of the colour channels, by id.
QString shortName(Channel channel) {
    static const char* const names[] = {
        QT_TRANSLATE_NOOP("CombinerUIClass", "Gray"), "R", "G", "B", "C", "M", "Y", "K", "L", "A", "B", "I"};
    const int id = int(channel);
    return id >= 1 && id <= 12 ? QCoreApplication::translate("CombinerUIClass", names[id - 1]) : QStringLiteral("?");
}

constexpr float levelScale = 0.0039215689f; // the float nearest 1/255

std::vector<float> handlesOf(const sParam& levels) {
    return {float(levels.lowStart) * levelScale, float(levels.lowEnd) * levelScale,
            float(levels.highStart) * levelScale, float(levels.highEnd) * levelScale};
}

void setUpRange(GUI::RangeGradientSlider* slider, const sParam& levels) {
    slider->setGlueMode(true);
    slider->setUsedDefferedValueChanged(true);
    slider->setPointList(handlesOf(levels));
    slider->setColors(0, Qt::white, Qt::black);
    slider->setColors(1, Qt::white, Qt::black);
    slider->setColors(2, Qt::darkGray, Qt::black);
    slider->setColors(3, Qt::darkGray, Qt::black);
}

} // namespace

CombinerUI::CombinerUI(const Layer* layer, QWidget* parent)
    : QWidget(parent), m_form(new Ui::CombinerUIClass), m_opening(layer), m_current(layer),
      m_currentCombiner(layer->Combiner().get()), m_currentFilter(layer->CombinerFilter().get()) {
    m_form->setupUi(this);
    const int mode = m_currentCombiner ? int(m_currentCombiner->Mode()) : defaultMode();
    const float opacity = m_currentCombiner ? m_currentCombiner->OpacityCoeff() : 1.0f;
    ModesToComboBox(m_form->cbBlendMode, isGroup(), LayerCombiner::eMode(mode));
    connect(m_form->cbBlendMode, &QComboBox::currentIndexChanged, this, &CombinerUI::OnBlendModeChanged);

    m_form->slOpacity->setUsedDefferedValueChanged(true);
    m_form->slOpacity->setRange(0, 100);
    m_form->slOpacity->setValue(int(std::lround(opacity * float(m_form->slOpacity->maximum()))));
    connect(m_form->slOpacity, &GUI::Param::defferedValueChanged, this, &CombinerUI::OnOpacityChanged);

    const LayerCombinerFilter neutral;
    const LayerCombinerFilter& filter = m_currentFilter ? *m_currentFilter : neutral;
    setUpRange(m_form->slThisLayer, filter.thisLayer);
    setUpRange(m_form->slUnderLayer, filter.underlyingLayer);
    OutputCombinerFilterValues(m_form->vThisLayerMin, m_form->vThisLayerMax, filter.thisLayer);
    OutputCombinerFilterValues(m_form->vUnderLayerMin, m_form->vUnderLayerMax, filter.underlyingLayer);
    for (GUI::RangeGradientSlider* slider : {m_form->slThisLayer, m_form->slUnderLayer})
        connect(slider, &GUI::RangeGradientSlider::defferedValueChanged, this, &CombinerUI::OnCombinerFilterChanged);
}

CombinerUI::~CombinerUI() = default;

void CombinerUI::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    m_form->retranslateUi(this);
    Retranslate(m_form->cbBlendMode);
    for (QCheckBox* box : {m_form->checkBoxCh1, m_form->checkBoxCh2, m_form->checkBoxCh3, m_form->checkBoxCh4})
        if (const QVariant channel = box->property("channelType"); channel.isValid())
            box->setText(shortName(Channel(channel.toInt())));
    const LayerCombinerFilter neutral;
    const LayerCombinerFilter* shown = m_writableFilter ? m_writableFilter : m_currentFilter;
    const LayerCombinerFilter& filter = shown ? *shown : neutral;
    OutputCombinerFilterValues(m_form->vThisLayerMin, m_form->vThisLayerMax, filter.thisLayer);
    OutputCombinerFilterValues(m_form->vUnderLayerMin, m_form->vUnderLayerMax, filter.underlyingLayer);
}

bool CombinerUI::isGroup() const {
    return m_opening->LayerType() == eLayerType::Group;
}

int CombinerUI::defaultMode() const {
    return int(isGroup() ? LayerCombiner::eMode::PassThrough : LayerCombiner::eMode::Normal);
}

bool CombinerUI::editing() const {
    return m_workspace && m_workspace->IsInTransaction();
}

void CombinerUI::start(WorkSpace* workspace) {
    m_workspace = workspace;
    if (!m_workspace)
        return;
    QCheckBox* boxes[] = {m_form->checkBoxCh1, m_form->checkBoxCh2, m_form->checkBoxCh3, m_form->checkBoxCh4};
    std::size_t used = 0;
    for (Channel channel : m_workspace->Document()->ChannelSet()) {
        if (used == std::size(boxes))
            break;
        if (int(channel) < int(Channel::Gray) || int(channel) >= int(Channel::Indexed))
            continue;
        QCheckBox* box = boxes[used++];
        box->setChecked(m_opening->BlendChannels().hasChannel(channel));
        box->setText(shortName(channel));
        box->setProperty("channelType", int(channel));
        connect(box, &QCheckBox::stateChanged, this, &CombinerUI::OnChannelsChanged);
    }
    for (std::size_t i = used; i < std::size(boxes); ++i)
        boxes[i]->hide();
    m_workspace->BeginTransaction("Blend Property", QString(), BusyPropertyDialog);
}

void CombinerUI::invalidate(const ChannelSet& channels, unsigned changes) {
    m_workspace->InvalidateLayerEffects(m_opening->Id(), -1, channels);
    m_workspace->SendWorkSpaceChanges(eWorkSpaceChanges::fromInt(changes));
}

void CombinerUI::OnBlendModeChanged(int index) {
    if (!editing() || index < 0)
        return;
    const int mode = m_form->cbBlendMode->itemData(index, Qt::UserRole).toInt();
    const int present = m_currentCombiner ? int(m_currentCombiner->Mode()) : defaultMode();
    if (mode == present)
        return;
    AllocCombinerRW();
    m_writableCombiner->SetMode(LayerCombiner::eMode(mode));
    invalidate(m_current->BlendChannels(), WS_ActiveLayerProperties);
}

void CombinerUI::OnOpacityChanged(int value) {
    if (!editing())
        return;
    const float opacity = std::clamp(float(value) / float(m_form->slOpacity->maximum()), 0.0f, 1.0f);
    const float present = m_currentCombiner ? m_currentCombiner->OpacityCoeff() : 1.0f;
    if (std::abs(opacity - present) <= 0.000001f)
        return;
    AllocCombinerRW();
    m_writableCombiner->SetOpacityCoeff(opacity);
    invalidate({Channel::Alpha}, WS_ActiveLayerProperties);
}

void CombinerUI::OnChannelsChanged() {
    const auto* box = qobject_cast<const QCheckBox*>(sender());
    if (!editing() || !box)
        return;
    const Channel channel = Channel(box->property("channelType").toInt());
    ChannelSet channels = m_current->BlendChannels();
    if (box->checkState() == Qt::Checked)
        channels.add(channel);
    else
        channels.remove(channel);
    if (channels == m_current->BlendChannels())
        return;
    AllocCombinerRW();
    m_writable->SetBlendChannels(channels);
    invalidate({channel}, WS_ActiveLayerProperties | WS_ActiveLayer);
}

void CombinerUI::OnCombinerFilterChanged() {
    const auto* slider = qobject_cast<const GUI::RangeGradientSlider*>(sender());
    if (!editing() || !slider)
        return;
    const bool own = slider == m_form->slThisLayer;
    QLabel* minLabel = own ? m_form->vThisLayerMin : m_form->vUnderLayerMin;
    QLabel* maxLabel = own ? m_form->vThisLayerMax : m_form->vUnderLayerMax;
    std::array<std::uint8_t, 4> level{};
    for (int i = 0; i < 4; ++i)
        level[std::size_t(i)] = std::uint8_t(std::clamp(std::lround(slider->getPos(i) * 255.0f), 0L, 255L));
    level[2] = std::min(level[2], level[3]);
    level[1] = std::min(level[1], level[2]);
    level[0] = std::min(level[0], level[1]);
    const sParam levels{level[0], level[1], level[2], level[3]};
    OutputCombinerFilterValues(minLabel, maxLabel, levels);
    const sParam present =
        m_currentFilter ? (own ? m_currentFilter->thisLayer : m_currentFilter->underlyingLayer) : sParam();
    if (levels == present)
        return;
    AllocCombinerFilterRW();
    (own ? m_writableFilter->thisLayer : m_writableFilter->underlyingLayer) = levels;
    invalidate(m_current->BlendChannels(), WS_ActiveLayerProperties);
}

void CombinerUI::OutputCombinerFilterValues(QLabel* minLabel, QLabel* maxLabel, const sParam& levels) {
    const auto text = [](int a, int b) { return a == b ? QString::number(a) : QString("%1 / %2").arg(a).arg(b); };
    minLabel->setText(text(levels.lowStart, levels.lowEnd));
    maxLabel->setText(text(levels.highStart, levels.highEnd));
}

void CombinerUI::AllocLayerRW() {
    if (m_writable)
        return;
    m_writable = m_workspace->rwGetLayer(m_workspace->rwDocument(), m_opening->Id(), 0);
    m_current = m_writable;
}

void CombinerUI::AllocCombinerRW() {
    if (m_writableCombiner)
        return;
    AllocLayerRW();
    shared_ptr<LayerCombiner> combiner = m_writable->Combiner();
    if (combiner) {
        m_writableCombiner = combiner.rw(); // a private copy: the opening layer still holds the original
    } else {
        // Created with the mode the panel shows: a group keeps Pass Through when only its opacity changes.
        combiner = shared_ptr<LayerCombiner>(new LayerCombiner);
        m_writableCombiner = combiner.rw();
        m_writableCombiner->SetMode(LayerCombiner::eMode(defaultMode()));
    }
    m_writable->SetCombiner(combiner);
    m_currentCombiner = m_writableCombiner;
}

void CombinerUI::AllocCombinerFilterRW() {
    if (m_writableFilter)
        return;
    AllocCombinerRW();
    const LayerCombinerFilterPtr& present = m_writable->CombinerFilter();
    LayerCombinerFilterPtr filter(present ? new LayerCombinerFilter(*present) : new LayerCombinerFilter);
    m_writableFilter = filter.exclusiveData();
    m_writable->SetCombinerFilter(filter);
    m_currentFilter = m_writableFilter;
}

void CombinerUI::accept(bool ok) {
    if (!editing())
        return;
    if (!m_writable) {
        m_workspace->Rollback();
        return;
    }
    bool changed = !(m_writable->BlendChannels() == m_opening->BlendChannels());
    if (!changed && m_writableCombiner)
        changed = !m_opening->Combiner() || !m_opening->Combiner()->IsEqualParameters(m_writableCombiner);
    if (m_writableFilter && m_writableFilter->isNeutral()) {
        m_writable->SetCombinerFilter({});
        m_writableFilter = nullptr;
    }
    if (!changed) {
        // A neutral filter counts as none. The layer's present filter is compared, whether or not it was touched.
        const auto effective = [](const LayerCombinerFilterPtr& filter) {
            return filter && !filter->isNeutral() ? filter.get() : nullptr;
        };
        const LayerCombinerFilter* before = effective(m_opening->CombinerFilter());
        const LayerCombinerFilter* now = effective(m_writable->CombinerFilter());
        changed = (before == nullptr) != (now == nullptr) || (before && now && !before->IsEqualParameters(now));
    }
    if (changed && ok)
        m_workspace->Commit();
    else
        m_workspace->Rollback();
}

} // namespace Nirax::Document
