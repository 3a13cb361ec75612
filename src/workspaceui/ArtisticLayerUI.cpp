#include "workspaceui/ArtisticLayerUI.h"

#include "document/WorkSpace.h"
#include "ui_ArtisticLayerUI.h"

namespace Nirax::Document {

namespace {

const ArtisticLayer::sDataHolder& holderOf(const ArtisticLayer* layer) {
    static const ArtisticLayer::sDataHolder empty;
    return layer && layer->DataHolder() ? *layer->DataHolder() : empty;
}

} // namespace

ArtisticLayerUI::Background::Background(const ArtisticLayer::sDataHolder& holder)
    : flags(holder.flags), textureScale(holder.textureScale), textureRelief(holder.textureRelief),
      opacity(holder.backgroundOpacity), color1(holder.color1), color2(holder.color2), transition(holder.transition) {}

bool ArtisticLayerUI::Background::operator==(const Background& other) const {
    // Colours compare by space, components and profile; their alpha plays no part.
    return flags == other.flags && textureScale == other.textureScale && textureRelief == other.textureRelief
           && opacity == other.opacity && color1.IsEqual(other.color1, true) && color2.IsEqual(other.color2, true)
           && transition == other.transition;
}

ArtisticLayerUI::ArtisticLayerUI(const ArtisticLayer* layer, QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui_ArtisticLayerUIClass>()), m_layerId(layer ? layer->Id() : 0),
      m_initial(holderOf(layer)) {
    m_ui->setupUi(this);
    m_ui->colorOpacity->setRange(1, 100, 0.01, 1.0);
    m_ui->colorTrans->setRange(0, 100, -1.0, 1.0);
    const ArtisticLayer::sDataHolder& holder = holderOf(layer);
    m_work = DataStorage::PixelPlane(DataStorage::ChannelSet{DataStorage::Channel::Red, DataStorage::Channel::Green,
                                                             DataStorage::Channel::Blue, DataStorage::Channel::Alpha},
                                     DataStorage::ChannelType::UInt8, holder.raster.size());
    m_ui->grpBackground->setChecked(holder.flags & ArtisticLayer::sDataHolder::BackgroundOn);
    m_ui->colorOpacity->setDoubleValue(holder.backgroundOpacity);
    m_ui->btnColor1->SetButtonColor(holder.color1.GetQColor());
    m_ui->btnColor2->SetButtonColor(holder.color2.GetQColor());
    m_ui->colorTrans->setDoubleValue(holder.transition);
    connect(m_ui->grpBackground, &QGroupBox::toggled, this, &ArtisticLayerUI::parameterChanged);
    connect(m_ui->colorOpacity, qOverload<int>(&NiraxParam::valueChanged), this, &ArtisticLayerUI::parameterChanged);
    connect(m_ui->colorTrans, qOverload<int>(&NiraxParam::valueChanged), this, &ArtisticLayerUI::parameterChanged);
    connect(m_ui->btnColor1, &colorButton::valueChanged, this, &ArtisticLayerUI::parameterChanged);
    connect(m_ui->btnColor2, &colorButton::valueChanged, this, &ArtisticLayerUI::parameterChanged);
}

ArtisticLayerUI::~ArtisticLayerUI() = default;

void ArtisticLayerUI::retranslate() {
    m_ui->retranslateUi(this);
}

void ArtisticLayerUI::start(WorkSpace* workspace) {
    m_workspace = workspace;
    if (!workspace)
        return;
    workspace->BeginTransaction(QT_TRANSLATE_NOOP("UndoRedo", "Artistic Layer Property"), QString(),
                                BusyPropertyDialog);
    m_holder = workspace->rwArtisticLayerDataHolder(m_layerId, 0);
}

void ArtisticLayerUI::parameterChanged() {
    const QObject* from = sender();
    const bool ownControl = from
                            && (from == m_ui->grpBackground || from == m_ui->colorOpacity || from == m_ui->colorTrans
                                || from == m_ui->btnColor1 || from == m_ui->btnColor2);
    if (!ownControl || !m_holder || !m_workspace)
        return;
    using Holder = ArtisticLayer::sDataHolder;
    if (m_ui->grpBackground->isChecked())
        m_holder->flags |= Holder::BackgroundOn;
    else
        m_holder->flags &= ~int(Holder::BackgroundOn);
    m_holder->backgroundOpacity = float(m_ui->colorOpacity->doubleValue());
    m_holder->color1 = DataStorage::ColorExchange(m_ui->btnColor1->GetButtonColor());
    m_holder->color2 = DataStorage::ColorExchange(m_ui->btnColor2->GetButtonColor());
    m_holder->transition = float(m_ui->colorTrans->doubleValue());
    m_changed = true;
    m_holder->UpdateRasterPlane(m_holder->raster.rect(), m_work.isEmpty() ? nullptr : &m_work);
    m_workspace->InvalidateLayer(m_layerId, m_workspace->Document()->ChannelSet(), true);
}

void ArtisticLayerUI::accept(bool accepted) {
    if (!m_workspace || !m_workspace->IsInTransaction())
        return;
    const bool changed = m_changed && m_holder && !(Background(*m_holder) == m_initial);
    if (changed && accepted)
        m_workspace->Commit();
    else
        m_workspace->Rollback();
    m_holder = nullptr;
}

void InstallArtisticLayerPanel() {
    ArtisticLayer::Panels::Install([](const ArtisticLayer& layer) -> QWidget* { return new ArtisticLayerUI(&layer); });
}

} // namespace Nirax::Document
