#include "workspaceui/adjustments/TonePanel.h"

#include "dataview/ImageWindow.h"
#include "document/RasterLayer.h"
#include "settings/AppSettings.h"
#include "settings/ISettings.h"
#include "style/Icons.h"
#include "style/Shapes.h"
#include "workspaceui/WorkSpaceView.h"
#include "workspaceui/adjustments/ACCOptionsDlg.h"
#include "workspaceui/adjustments/HistogramDraw.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <array>
#include <cmath>

namespace Nirax::Document {

using namespace DataStorage;

namespace {

/// The panel that is adding or removing a preset itself, which needs no telling.
TonePanel* presetOriginator = nullptr;

QString filtersText(const char* text) {
    return QCoreApplication::translate("DocumentFilters", text);
}

} // namespace

TonePanel::TonePanel(const AdjustLayer* layer, const char* settingsGroup, QWidget* parent)
    : AdjustmentPanel(layer, parent), m_settingsGroup(settingsGroup) {
    m_auto.algorithm = 0; // a layer's panel reads the options stored as defaults on its first Auto
}

TonePanel::TonePanel(WorkSpace* workspace, const char* settingsGroup, QWidget* parent)
    : AdjustmentPanel(workspace, parent), m_settingsGroup(settingsGroup) {}

TonePanel::~TonePanel() {
    EndPicking();
}

ChannelSet TonePanel::BaseChannelSet() const {
    if (!Workspace())
        return {};
    return Workspace()->SceneGraph().WorkingChannels().filter(ChannelFilter::Color);
}

ChannelSet TonePanel::FullChannelSet() const {
    ChannelSet set = BaseChannelSet();
    const ColorSpace space = set.colorSpace();
    if (HasComposite(space))
        set.add(Channel::None); // the composite
    return set;
}

void TonePanel::SetupTools(PresetsBase* store) {
    m_store = store;
    m_saveIcon = Style::iconByPrefix(QStringLiteral("DocumentFilters/preset_save"));
    m_deleteIcon = Style::iconByPrefix(QStringLiteral("DocumentFilters/preset_delete"));
    m_presets = new QComboBox(this);
    m_presets->setObjectName(QStringLiteral("cbPresets"));
    m_presets->setInsertPolicy(QComboBox::NoInsert);
    m_presets->setDuplicatesEnabled(true);
    m_presets->setMaxVisibleItems(50);
    m_presets->installEventFilter(this);
    m_customAction = new QToolButton(this);
    m_customAction->setObjectName(QStringLiteral("bnCustomAction"));
    m_customAction->setIcon(m_saveIcon);
    Style::setNiraxShape(m_customAction, "None");
    m_customAction->setEnabled(false);
    connect(m_presets, &QComboBox::activated, this, &TonePanel::on_cbPresets_activated);
    connect(m_customAction, &QToolButton::clicked, this, &TonePanel::on_bnCustomAction_clicked);
    connect(m_store, &PresetsBase::changed, this, &TonePanel::OnPresets_changed);

    static const char* const icons[] = {"DocumentFilters/black-eyedropper", "DocumentFilters/gray-eyedropper",
                                        "DocumentFilters/white-eyedropper", "plus"};
    static const char* const names[] = {"btnBlackPoint", "btnGrayPoint", "btnWhitePoint", "btnAddPoint"};
    for (int i = 0; i < 4; ++i) {
        auto* button = new QToolButton(this);
        button->setObjectName(QLatin1String(names[i]));
        button->setCheckable(true);
        button->setMinimumSize(22, 22);
        Style::setStyleIcon(button, icons[i], "None");
        connect(button, &QToolButton::clicked, this, &TonePanel::OnEyeDropperBtns);
        m_picks[i] = button;
    }
    const ColorSpace space = BaseChannelSet().colorSpace();
    m_picks[PickGray]->setEnabled(HasComposite(space));
    m_autoButton = new QPushButton(this);
    m_autoButton->setObjectName(QStringLiteral("btnAuto"));
    m_autoOptions = new QPushButton(this);
    m_autoOptions->setObjectName(QStringLiteral("btnAutoOptions"));
    connect(m_autoButton, &QPushButton::clicked, this, &TonePanel::OnAutoBtns);
    connect(m_autoOptions, &QPushButton::clicked, this, &TonePanel::OnAutoBtns);
    FillPresets();
}

void TonePanel::ShowChannel(QComboBox* combo, Channel channel) {
    const QSignalBlocker blocker(combo);
    const int index = combo->findData(int(channel));
    if (index >= 0)
        combo->setCurrentIndex(index);
}

void TonePanel::RetranslateTools() {
    // In the context of the dialog's own form; both forms have them.
    [[maybe_unused]] static const char* const texts[] = {
        QT_TRANSLATE_NOOP("Adj_LevelsUIClass", "Auto"), QT_TRANSLATE_NOOP("Adj_LevelsUIClass", "Options..."),
        QT_TRANSLATE_NOOP("Adj_CurvesUIClass", "Auto"), QT_TRANSLATE_NOOP("Adj_CurvesUIClass", "Options...")};
    m_autoButton->setText(QCoreApplication::translate(FormContext(), "Auto"));
    m_autoOptions->setText(QCoreApplication::translate(FormContext(), "Options..."));
    Presets()->setItemText(0, QCoreApplication::translate("DocumentFilters", "Default"));
    Presets()->setItemText(Presets()->count() - 1, QCoreApplication::translate("DocumentFilters", "Custom"));
    for (QComboBox* channels : findChildren<QComboBox*>("cbChannel"))
        for (int item = 0; item < channels->count(); ++item)
            if (const int channel = channels->itemData(item).toInt(); channel != 0)
                channels->setItemText(item, QCoreApplication::translate("Channels", channelName(Channel(channel))));
}

Channel TonePanel::FillChannels(QComboBox* combo, const std::function<void(Channel)>& added) {
    const ChannelSet channels = BaseChannelSet();
    const ColorSpace space = channels.colorSpace();
    const bool composite = HasComposite(space);
    if (composite) {
        combo->addItem(QLatin1String(space == ColorSpace::RGB ? "RGB" : "CMYK"), 0);
        if (added)
            added(Channel::None);
    }
    for (Channel channel : channels) {
        combo->addItem(QCoreApplication::translate("Channels", channelName(channel)), int(channel));
        if (added)
            added(channel);
    }
    return composite ? Channel::None : channels.first();
}

const QImage& TonePanel::HistogramImage(Channel channel, const QFrame* frame, const QColor& colour) {
    QImage& image = m_histogramImages[channel];
    if (image.isNull()) {
        const auto found = std::find_if(m_statistics.begin(), m_statistics.end(),
                                        [channel](const HistogramData::Statistic& s) { return s.id == channel; });
        const int border = 2 * frame->frameWidth();
        if (found != m_statistics.end() && found->Total() > 0)
            image = HistogramDraw(*found, QSize(frame->width() - border, frame->height() - border), colour);
    }
    return image;
}

// Statistics

void TonePanel::PrepareStatData() {
    if (m_statisticsDone)
        return;
    m_statisticsDone = true;
    const ChannelSet colour = BaseChannelSet();
    const ColorSpace space = colour.colorSpace();
    const bool composite = HasComposite(space);
    // An embedded panel, which serves no layer, counts the composite.
    const Layer::ptr_t none;
    const Layer::ptr_t& beneath =
        EditedLayer() ? Workspace()->Document()->Root()->GetChild(EditedLayer()->Id() - 1) : none;
    const auto* raster = beneath ? qobject_cast<const RasterLayer*>(beneath.get()) : nullptr;
    HistogramData histogram;
    ChannelSet counted = colour;
    if (composite)
        counted.add(HistogramData::composite);
    histogram.Init(counted);
    if (raster && raster->Plane()) {
        m_eyeDropper.SetDataSource(raster->Plane().get());
        histogram.Validate(*raster->Plane());
    } else {
        const DataPyramid& pyramid = Workspace()->SG_DataPyramid();
        m_eyeDropper.SetDataSource(&pyramid);
        const PyramidLevel& level = pyramid.level(std::max(pyramid.baseLevel(), pyramid.GetLevelForSize(2048)));
        histogram.Validate(level);
    }
    for (Channel channel : counted) {
        HistogramData::Statistic statistic = histogram.GetByChannelId(channel);
        if (statistic.bins.empty())
            continue;
        statistic.SetId(channel == HistogramData::composite ? Channel::None : channel);
        m_statistics.push_back(std::move(statistic));
    }
}

// Presets

void TonePanel::FillPresets() {
    const QSignalBlocker blocker(m_presets);
    m_presets->clear();
    m_presets->addItem(filtersText(QT_TRANSLATE_NOOP("DocumentFilters", "Default")), QStringLiteral("Default"));
    m_presets->insertSeparator(1);
    const ColorSpace space = BaseChannelSet().incompleteColorSpace();
    const auto stored = StoredPresets();
    for (const auto& [name, presetSpace] : stored) {
        m_presets->addItem(name, name);
        if (presetSpace != space)
            m_presets->setItemData(m_presets->count() - 1, palette().brush(QPalette::Disabled, QPalette::WindowText),
                                   Qt::ForegroundRole);
    }
    if (!stored.empty())
        m_presets->insertSeparator(m_presets->count());
    m_presets->addItem(filtersText(QT_TRANSLATE_NOOP("DocumentFilters", "Custom")), QStringLiteral("Custom"));
    m_presets->setMaxVisibleItems(std::min(m_presets->count(), 50));
}

QString TonePanel::cbPresetsGetKey(int index) const {
    if (index < 0 || index >= m_presets->count())
        return {};
    return m_presets->itemData(index).toString();
}

void TonePanel::cbPresetsSelectByKey(const QString& key) {
    int index = m_presets->count() - 1;
    if (key.isEmpty() || key == QLatin1String("Default"))
        index = 0;
    else if (key != QLatin1String("Custom")) {
        const int found = m_presets->findData(key, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (found >= 0)
            index = found;
    }
    if (index != m_presets->currentIndex())
        m_presets->setCurrentIndex(index);
}

void TonePanel::DefaultPreset() {
    {
        const QSignalBlocker blocker(m_presets);
        cbPresetsSelectByKey(QStringLiteral("Default"));
    }
    SetCustomPreset(PresetNone, false);
}

void TonePanel::SetCustomPreset(eCustomPresetMode mode, bool selectCustom) {
    const auto selectLast = [this, selectCustom] {
        if (selectCustom && m_presets->currentIndex() != m_presets->count() - 1) {
            const QSignalBlocker blocker(m_presets);
            m_presets->setCurrentIndex(m_presets->count() - 1);
        }
    };
    if (mode == m_presetMode) {
        selectLast();
        return;
    }
    if (m_presets->isEditable()) {
        disconnect(m_returnPressed);
        Style::setEditable(m_presets, false);
    }
    m_presetMode = mode;
    switch (mode) {
    case PresetCustom:
        m_customAction->setToolTip(filtersText(QT_TRANSLATE_NOOP("DocumentFilters", "Save custom preset")));
        m_customAction->setIcon(m_saveIcon);
        m_customAction->setEnabled(true);
        break;
    case PresetStored:
        m_customAction->setToolTip(filtersText(QT_TRANSLATE_NOOP("DocumentFilters", "Delete custom preset")));
        m_customAction->setIcon(m_deleteIcon);
        m_customAction->setEnabled(true);
        break;
    default:
        m_customAction->setToolTip(QString());
        m_customAction->setIcon(m_saveIcon);
        m_customAction->setEnabled(false);
        break;
    }
    selectLast();
}

void TonePanel::DetectCustomMode() {
    const int index = m_presets->currentIndex();
    if (index != m_presets->count() - 1) {
        SetCustomPreset(index > 0 ? PresetStored : PresetNone, false);
        return;
    }
    if (m_presetMode == PresetCustom) {
        const ColorSpace space = BaseChannelSet().incompleteColorSpace();
        bool stored = false;
        for (const auto& [name, presetSpace] : StoredPresets())
            stored |= name == QLatin1String("Custom") && presetSpace == space;
        if (!stored)
            SetCustomPreset(PresetStored, false);
    }
}

void TonePanel::CustomChanged() {
    SetCustomPreset(PresetCustom, true);
    ParamsToUI();
    emit DefferedUpdate();
}

void TonePanel::on_cbPresets_activated(int index) {
    if (m_presetMode == PresetNaming)
        return;
    if (index == m_presets->count() - 1) {
        SetCustomPreset(m_presetMode == PresetCustom ? PresetCustom : PresetNone, false);
        return;
    }
    if (index == 0) {
        SetCustomPreset(PresetNone, false);
        ClearParams();
        ParamsToUI();
        emit DefferedUpdate();
        return;
    }
    ColorSpace space = ColorSpace::None;
    const QString name = cbPresetsGetKey(index);
    if (!TakePreset(name, space)) {
        SetCustomPreset(PresetNone, true);
        return;
    }
    if (space != BaseChannelSet().incompleteColorSpace()) {
        SetCustomPreset(PresetNone, true);
        QMessageBox::critical(m_presets, QCoreApplication::applicationName(),
                              filtersText(QT_TRANSLATE_NOOP("DocumentFilters", "Incompatible Color Space")),
                              QMessageBox::Ok);
        return;
    }
    SetCustomPreset(PresetStored, false);
    ParamsToUI();
    emit DefferedUpdate();
}

void TonePanel::on_bnCustomAction_clicked() {
    switch (m_presetMode) {
    case PresetStored: {
        const QString name = cbPresetsGetKey(m_presets->currentIndex());
        {
            const QSignalBlocker blocker(m_presets);
            m_presets->removeItem(m_presets->currentIndex());
        }
        SetCustomPreset(PresetNone, true);
        presetOriginator = this;
        RemovePreset(name);
        presetOriginator = nullptr;
        break;
    }
    case PresetCustom: {
        m_presetMode = PresetNaming;
        m_customAction->setToolTip(filtersText(QT_TRANSLATE_NOOP("DocumentFilters", "Cancel save custom preset")));
        m_customAction->setIcon(m_deleteIcon);
        m_customAction->setFocus();
        Style::setEditable(m_presets, true);
        QLineEdit* edit = m_presets->lineEdit();
        edit->setCompleter(nullptr);
        edit->setText(GenPresetName());
        edit->selectAll();
        m_presets->setFocus();
        m_returnPressed = connect(edit, &QLineEdit::returnPressed, this, &TonePanel::OnCustomEditingFinished);
        break;
    }
    case PresetNaming: SetCustomPreset(PresetCustom, false); break;
    default: break;
    }
}

void TonePanel::OnCustomEditingFinished() {
    QLineEdit* edit = m_presets->lineEdit();
    if (!edit)
        return;
    const QString name = edit->text();
    if (name.isEmpty())
        return;
    // The names of the first and the last entry are taken, in English as in the language that the list shows.
    const bool reserved = std::ranges::any_of(std::array{"Default", "Custom"}, [&](const char* entry) {
        return name == QLatin1String(entry) || name == filtersText(entry);
    });
    if (reserved) {
        QMessageBox::critical(
            edit, QCoreApplication::applicationName(),
            filtersText(QT_TRANSLATE_NOOP("DocumentFilters", "Preset name \"%1\" reservied")).arg(name),
            QMessageBox::Ok);
        return;
    }
    disconnect(m_returnPressed);
    Style::setEditable(m_presets, false);
    const bool listed = m_presets->findData(name, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0;
    presetOriginator = this;
    const bool added = AddPreset(name);
    presetOriginator = nullptr;
    if (!added) {
        m_presetMode = PresetNaming; // so that the mode is set anew
        SetCustomPreset(PresetNone, true);
        return;
    }
    if (listed) {
        FillPresets();
    } else {
        // A new name goes before the first stored one that sorts after it, else two items before the end.
        const QSignalBlocker blocker(m_presets);
        int at = m_presets->count() - 2;
        for (int i = 1; i < m_presets->count() - 1; ++i) {
            const QString key = cbPresetsGetKey(i);
            if (!key.isEmpty() && name < key) {
                at = i;
                break;
            }
        }
        m_presets->insertItem(at, name, name);
        m_presets->setMaxVisibleItems(std::min(m_presets->count(), 50));
    }
    {
        const QSignalBlocker blocker(m_presets);
        cbPresetsSelectByKey(name);
    }
    m_presetMode = PresetNaming;
    SetCustomPreset(PresetStored, false);
}

void TonePanel::OnPresets_changed(const QString& name, int action) {
    if (presetOriginator == this)
        return;
    const int index = m_presets->findData(name, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    const bool current = index >= 1 && index == m_presets->currentIndex();
    if (action == PresetsBase::Removed) {
        if (index >= 0) {
            const QSignalBlocker blocker(m_presets);
            m_presets->removeItem(index);
        }
        if (current) {
            SetCustomPreset(PresetNone, true);
        }
        return;
    }
    const QString key = current ? name : cbPresetsGetKey(m_presets->currentIndex());
    FillPresets();
    {
        const QSignalBlocker blocker(m_presets);
        cbPresetsSelectByKey(key);
    }
    if (current)
        DetectCustomMode();
}

bool TonePanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_presets && event->type() == QEvent::KeyPress && m_presets->isEditable()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool escape = key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier;
        const bool period = key->key() == Qt::Key_Period && (key->modifiers() & Qt::ControlModifier);
        if (escape || period) {
            QTimer::singleShot(0, this, &TonePanel::on_bnCustomAction_clicked);
            return true;
        }
    }
    return AdjustmentPanel::eventFilter(watched, event);
}

// Eyedroppers

void TonePanel::EndPicking() {
    if (m_activePick == PickNone)
        return;
    m_picks[m_activePick]->setChecked(false);
    m_activePick = PickNone;
    if (m_pickWindow) {
        m_pickWindow->SetTool(m_previousTool);
        if (EditedLayer() && parentWidget())
            parentWidget()->setProperty("IgnoreWidget", QVariant());
    }
    m_pickWindow = nullptr;
    m_previousTool = nullptr;
}

DataView::ImageWindow* TonePanel::ImageWindow() const {
    if (m_window)
        return m_window;
    const auto* view = Workspace() ? dynamic_cast<const WorkSpaceView*>(Workspace()->Views()) : nullptr;
    return view ? view->ImageWindow() : nullptr;
}

void TonePanel::OnEyeDropperBtns() {
    auto* button = qobject_cast<QAbstractButton*>(sender());
    if (!button)
        return;
    DataView::ImageWindow* window = m_activePick == PickNone ? ImageWindow() : m_pickWindow.data();
    if (!window) {
        button->setChecked(false);
        return;
    }
    const int pick = int(std::find(std::begin(m_picks), std::end(m_picks), button) - std::begin(m_picks));
    if (pick == m_activePick) {
        EndPicking();
        return;
    }
    if (m_activePick != PickNone) {
        m_picks[m_activePick]->setChecked(false);
    } else {
        m_pickWindow = window;
        m_previousTool = window->Tool();
        if (EditedLayer() && parentWidget())
            parentWidget()->setProperty("IgnoreWidget", QVariant::fromValue(static_cast<QWidget*>(window)));
    }
    m_activePick = ePick(pick);
    button->setChecked(true);
    window->SetTool(&m_eyeDropper);
    m_eyeDropper.UpdateCursor(DataView::CursorShow);
}

std::array<float, channelIdCount> TonePanel::PickedComponents(const ColorExchange& color) const {
    const ChannelSet channels = BaseChannelSet();
    ColorExchange target;
    ColorSpace space = channels.colorSpace();
    if (space == ColorSpace::None)
        space = channels.incompleteColorSpace();
    target.colorSpace = space;
    target.profile = Workspace()->Document()->Profile();
    color.ConvertTo(target);
    std::array<float, channelIdCount> v{};
    // The components come in the order of the colour space's own channels, whichever of them are worked on.
    const ChannelSet standard = ChannelSet::standardChannels(space, false);
    std::size_t i = 0;
    for (Channel channel : standard) {
        if (i == target.components.size())
            break;
        const float component = target.components[i++];
        v[std::size_t(channel)] = std::isnan(component) ? 0.0f : std::clamp(component, 0.0f, 1.0f);
    }
    return v;
}

void TonePanel::ActivateHostLater() {
    if (EditedLayer() && parentWidget())
        QTimer::singleShot(0, parentWidget(),
                           [parent = parentWidget()] { QMetaObject::invokeMethod(parent, "Activate"); });
}

void TonePanel::OnGetColor(const ColorExchange& color, IPoint point) {
    if (m_activateOnPick)
        ActivateHostLater();
    if (!Workspace() || !Workspace()->IsInTransaction() || m_activePick == PickNone)
        return;
    ApplyPick(m_activePick, PickedComponents(color), point);
    CustomChanged();
}

// Auto

void TonePanel::RestoreAutoParams() {
    if (m_auto.algorithm == 0) {
        QSettings store = applicationSettings();
        TSettings<QSettings> settings(&store);
        settings.beginGroup(QLatin1String(m_settingsGroup));
        AutoLevelsParam::RestoreParameters(settings, m_auto);
        settings.endGroup();
    }
}

void TonePanel::OnAutoBtns() {
    RestoreAutoParams();
    if (sender() == m_autoOptions) {
        OnAutoOptions();
        return;
    }
    OnGetAutoLevelsParams();
}

void TonePanel::OnGetAutoLevelsParams() {
    const auto* dialog = qobject_cast<const ACCOptionsDlg*>(sender());
    ApplyAuto(dialog ? dialog->Params() : m_auto);
    CustomChanged();
}

void TonePanel::OnAutoOptions() {
    KeepParams(false);
    ACCOptionsDlg dialog(m_auto, this, true);
    connect(&dialog, &ACCOptionsDlg::parametersChanged, this, &TonePanel::OnGetAutoLevelsParams);
    if (dialog.exec() != QDialog::Accepted) {
        KeepParams(true);
        ParamsToUI();
    } else if (dialog.SaveAsDefaults()) {
        m_auto = dialog.Params();
        QSettings store = applicationSettings();
        TSettings<QSettings> settings(&store);
        settings.beginGroup(QLatin1String(m_settingsGroup));
        AutoLevelsParam::SaveParameters(settings, m_auto);
        settings.endGroup();
    }
    emit DefferedUpdate();
}

} // namespace Nirax::Document
