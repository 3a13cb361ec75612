// What the Levels and Curves panels share: the presets combo and its save/delete button, the black, grey and white
// eyedroppers (and any further picking button a panel adds), Auto with its options, and the input's statistics.
// A panel says how its own records are taken from and turned into presets, picked colours and auto levels.
#pragma once

#include "dataview/EyeDropperTool.h"
#include "dataview/ImageWindow.h"
#include "document/adjustments/Histogram.h"
#include "document/adjustments/LevelsCurves.h"
#include "document/adjustments/Presets.h"
#include "workspaceui/adjustments/AdjustmentPanel.h"

#include <QIcon>
#include <QImage>
#include <QPointer>

#include <algorithm>
#include <functional>

class QAbstractButton;
class QComboBox;
class QFrame;
class QPushButton;
class QToolButton;

namespace Nirax::Document {

class TonePanel : public AdjustmentPanel {
    Q_OBJECT

public:
    enum eCustomPresetMode : int { PresetNone = 0, PresetStored = 1, PresetCustom = 2, PresetNaming = 3 };
    enum ePick : int { PickNone = -1, PickBlack = 0, PickGray = 1, PickWhite = 2, PickAdd = 3 };

    ~TonePanel() override;

    /// The window whose image the eyedroppers pick from: the one given here, else the one that shows the workspace.
    /// Without one they do nothing.
    void SetImageWindow(DataView::ImageWindow* window) { m_window = window; }
    DataView::ImageWindow* ImageWindow() const;

    /// The colour working channels, and the same with the composite (channel 0) for RGB and CMYK.
    DataStorage::ChannelSet BaseChannelSet() const;
    DataStorage::ChannelSet FullChannelSet() const;
    /// Whether a colour space has a composite of its channels (RGB and CMYK).
    static bool HasComposite(DataStorage::ColorSpace space) {
        return space == DataStorage::ColorSpace::RGB || space == DataStorage::ColorSpace::CMYK;
    }

    int PresetMode() const { return m_presetMode; }
    QComboBox* Presets() const { return m_presets; }
    QToolButton* CustomAction() const { return m_customAction; }
    const AutoLevelsParam& AutoParams() const { return m_auto; }
    const std::vector<DataStorage::HistogramData::Statistic>& Statistics() const { return m_statistics; }

    void FillPresets();
    QString cbPresetsGetKey(int index) const;
    void cbPresetsSelectByKey(const QString& key);
    void SetCustomPreset(eCustomPresetMode mode, bool selectCustom);
    /// Shows "Default" in the presets, without telling anyone, and leaves the preset modes.
    void DefaultPreset();

public slots:
    void on_cbPresets_activated(int index);
    void on_bnCustomAction_clicked();
    void OnCustomEditingFinished();
    void OnPresets_changed(const QString& name, int action);
    /// The eyedropper button that sent the click starts picking, or ends it when it was the active one.
    void OnEyeDropperBtns();
    void OnGetColor(const Nirax::DataStorage::ColorExchange& color, Nirax::IPoint point);
    /// "Auto" runs auto levels with the panel's options, "Options..." runs the options dialog.
    void OnAutoBtns();
    /// Auto levels with the options of the options dialog that sent the change, else with the panel's.
    void OnGetAutoLevelsParams();

protected:
    TonePanel(const AdjustLayer* layer, const char* settingsGroup, QWidget* parent);
    /// An embedded panel.
    TonePanel(WorkSpace* workspace, const char* settingsGroup, QWidget* parent);

    /// Takes the store's reference and builds the shared controls; the panel lays them out and hears the eyedropper's
    /// press through a slot of its own.
    void SetupTools(PresetsBase* store);
    /// Computes the statistics once, from the raster layer beneath or from the composite.
    void PrepareStatData();
    /// The components of the colour working channels (L, A, B for Lab), 0..1, by channel id.
    std::array<float, DataStorage::channelIdCount> PickedComponents(const DataStorage::ColorExchange& color) const;
    /// The panel's records changed by the user: "Custom" is shown and the document follows.
    void CustomChanged();
    /// Fills `combo` with the composite (for RGB and CMYK) and the colour working channels, with their ids as data;
    /// `added` is told of each in that order. Returns the channel shown first.
    DataStorage::Channel FillChannels(QComboBox* combo, const std::function<void(DataStorage::Channel)>& added = {});
    /// The histogram of a channel's input drawn inside `frame`'s border, kept until the images are cleared; null
    /// without counts.
    const QImage& HistogramImage(DataStorage::Channel channel, const QFrame* frame, const QColor& colour);
    /// While a layer is edited, the panel's host window is activated once the current event is done.
    void ActivateHostLater();
    /// Retranslates the shared controls from the panel's translation context.
    void RetranslateTools();
    /// The channel a panel opens on: the first whose record changes anything, else the first recorded, else
    /// `current`; `combo` follows it without signalling.
    template <class Params>
    static DataStorage::Channel OpeningChannel(const Params& params, DataStorage::Channel current, QComboBox* combo) {
        const auto changed =
            std::find_if(params.begin(), params.end(), [](const auto& entry) { return !entry.second.isIdentity(); });
        if (changed != params.end())
            current = changed->first;
        else if (!params.empty())
            current = params.begin()->first;
        ShowChannel(combo, current);
        return current;
    }
    bool eventFilter(QObject* watched, QEvent* event) override;

    // What each panel does with its own records.
    virtual std::vector<std::pair<QString, DataStorage::ColorSpace>> StoredPresets() const = 0;
    /// False for a name the store does not hold.
    virtual bool TakePreset(const QString& name, DataStorage::ColorSpace& space) = 0;
    /// False when the records hold nothing to keep.
    virtual bool AddPreset(const QString& name) = 0;
    virtual void RemovePreset(const QString& name) = 0;
    virtual QString GenPresetName() = 0;
    virtual void ClearParams() = 0;
    virtual void ParamsToUI() = 0;
    virtual void ApplyPick(ePick pick, const std::array<float, DataStorage::channelIdCount>& v, IPoint point) = 0;
    virtual void ApplyAuto(const AutoLevelsParam& options) = 0;
    /// Saves or puts back the records around the options dialog.
    virtual void KeepParams(bool restore) = 0;
    /// The translation context of the dialog's form.
    virtual const char* FormContext() const = 0;

    DataView::EyeDropperTool m_eyeDropper;
    /// Whether a picked colour activates the host at once; otherwise the panel does so when the button is released.
    bool m_activateOnPick = true;
    QToolButton* m_picks[4] = {};
    ePick m_activePick = PickNone;
    QPushButton* m_autoButton = nullptr;
    QPushButton* m_autoOptions = nullptr;
    std::map<DataStorage::Channel, QImage> m_histogramImages;

    /// The preset mode that the selected item stands for.
    void DetectCustomMode();

private:
    void OnAutoOptions();
    void EndPicking();
    static void ShowChannel(QComboBox* combo, DataStorage::Channel channel);
    /// Without a chosen algorithm the options are those last stored.
    void RestoreAutoParams();

    const char* m_settingsGroup;
    PresetsBase* m_store = nullptr;
    QComboBox* m_presets = nullptr;
    QToolButton* m_customAction = nullptr;
    QIcon m_saveIcon, m_deleteIcon;
    int m_presetMode = PresetNone;
    AutoLevelsParam m_auto;
    std::vector<DataStorage::HistogramData::Statistic> m_statistics;
    bool m_statisticsDone = false;
    QPointer<DataView::ImageWindow> m_window;
    /// The window that the active eyedropper sits on, which gets its tool back.
    QPointer<DataView::ImageWindow> m_pickWindow;
    DataView::AbstractTool* m_previousTool = nullptr;
    QMetaObject::Connection m_returnPressed;
};

/// The records that Levels and Curves keep alike: the panel's own or an embedding host's, the copy kept around the
/// options dialog, and the tables an embedding host draws with, kept in step with every edit. `Normalize` fills in
/// what the working channels need; `PresetsT` is the store of named records that the panel acquires.
template <class AdjustmentT, class ParamsT, class PresetsT, void (*Normalize)(const DataStorage::ChannelSet&, ParamsT&)>
class ToneRecordsPanel : public TonePanel {
protected:
    ToneRecordsPanel(const AdjustLayer* layer, const char* settingsGroup, QWidget* parent)
        : TonePanel(layer, settingsGroup, parent), m_params(m_ownParams) {}
    /// Embedded: edits `params` (the panel's own when null) and keeps the tables in `tables` in step.
    ToneRecordsPanel(WorkSpace* workspace, const char* settingsGroup, ParamsT* params, BufferMgr* tables,
                     QWidget* parent)
        : TonePanel(workspace, settingsGroup, parent), m_params(params ? *params : m_ownParams), m_tables(tables) {}

    /// The channel combo and the histogram of the current channel, from the panel's controls.
    virtual QComboBox* ChannelBox() const = 0;
    virtual void UpdateHistogram() = 0;

    /// After the controls are built: shows the host's records and keeps the tables in step with every edit.
    void OpenEmbedded() {
        ShowRecords();
        DetectCustomMode();
        retranslate();
        KeepTablesInStep();
        connect(this, &AdjustmentPanel::DefferedUpdate, this, &ToneRecordsPanel::KeepTablesInStep);
    }

    void LoadParams(const Adjustment& adjustment) override {
        m_params = static_cast<const AdjustmentT&>(adjustment).Params();
        ShowRecords();
    }
    /// The layer's map as the page holds it, or as the page would store it.
    bool SameParams(const Adjustment& adjustment) const override {
        const ParamsT& stored = static_cast<const AdjustmentT&>(adjustment).Params();
        return stored == m_params || stored == Normalized();
    }
    void StoreParams(Adjustment& adjustment) const override {
        static_cast<AdjustmentT&>(adjustment).SetParams(Normalized());
    }
    void ClearParams() override { m_params.clear(); }
    void KeepParams(bool restore) override {
        if (restore)
            m_params = m_kept;
        else
            m_kept = m_params;
    }

    std::vector<std::pair<QString, DataStorage::ColorSpace>> StoredPresets() const override {
        std::vector<std::pair<QString, DataStorage::ColorSpace>> list;
        for (const auto& [name, preset] : m_store->presets())
            list.emplace_back(name, preset->colorSpace);
        return list;
    }
    bool TakePreset(const QString& name, DataStorage::ColorSpace& space) override {
        const auto found = m_store->presets().find(name);
        if (found == m_store->presets().end())
            return false;
        space = found->second->colorSpace;
        if (space == BaseChannelSet().incompleteColorSpace())
            m_params = found->second->params;
        return true;
    }
    /// Stores `records` under `name` without their identity records; false when nothing is left to keep.
    bool AddChangedRecords(const QString& name, ParamsT records) {
        std::erase_if(records, [](const auto& entry) { return entry.second.isIdentity(); });
        if (records.empty())
            return false;
        SmartPtr<typename PresetsT::Preset> preset(new typename PresetsT::Preset);
        preset->colorSpace = BaseChannelSet().incompleteColorSpace();
        preset->params = std::move(records);
        m_store->Add(name, preset);
        return true;
    }
    void RemovePreset(const QString& name) override { m_store->Remove(name); }
    QString GenPresetName() override { return m_store->GenPresetName(); }

    ParamsT Normalized() const {
        ParamsT params = m_params;
        Normalize(BaseChannelSet(), params);
        return params;
    }

    SmartPtr<PresetsT> m_store;
    ParamsT m_ownParams, m_kept;
    ParamsT& m_params; // the panel's own, or an embedding host's
    BufferMgr* m_tables = nullptr;
    DataStorage::Channel m_current = DataStorage::Channel(25);

private:
    void ShowRecords() {
        m_current = OpeningChannel(m_params, m_current, ChannelBox());
        ParamsToUI();
        PrepareStatData();
        UpdateHistogram();
    }
    void KeepTablesInStep() const {
        if (m_tables && Workspace() && Workspace()->Document())
            AdjustmentT::PrepareTables(Normalized(), Workspace()->Document()->Type(), *m_tables);
    }
};

/// Levels: input and output points and gamma per channel, with the histogram of the input.
class Adj_LevelsUI : public ToneRecordsPanel<Adjustment_Levels, DataStorage::LevelsParams, LevelsPresets,
                                             DataStorage::NormalizeLevelsParams> {
    Q_OBJECT

public:
    explicit Adj_LevelsUI(const AdjustLayer* layer, QWidget* parent = nullptr);
    /// Embedded: edits `params` and keeps the tables under "Levels" in `buffers` in step (either may be null).
    Adj_LevelsUI(WorkSpace* workspace, DataStorage::LevelsParams* params, BufferMgr* buffers,
                 QWidget* parent = nullptr);
    ~Adj_LevelsUI() override;
    void retranslate() override;

    int CurrentChannel() const { return int(m_current); }
    const DataStorage::LevelsParams& EditedParams() const { return m_params; }

public slots:
    /// A number box changed: the slider handle it stands for follows.
    void OnParameterChanged(int value);
    void OnParameterChanged(double value);
    /// A handle of the input or output slider moved.
    void OnSliderChanged(int handle, float value);
    void OnChannelsChanged(int index);

private:
    void parameterChanged(QObject* box);
    void sliderChanged(QObject* slider, int handle, float value);
    void SetupUI() override;
    bool AddPreset(const QString& name) override;
    void ParamsToUI() override;
    void ApplyPick(ePick pick, const std::array<float, DataStorage::channelIdCount>& v, IPoint point) override;
    void ApplyAuto(const AutoLevelsParam& options) override;

    bool eventFilter(QObject* watched, QEvent* event) override;
    void RefreshSpinboxes();
    QComboBox* ChannelBox() const override;
    const char* FormContext() const override { return "Adj_LevelsUIClass"; }
    void UpdateHistogram() override;

    struct Ui;
    std::unique_ptr<Ui> m_ui;
};

/// Curves: one curve per channel, a spline or drawn by hand, over the histogram of the input.
class Adj_CurvesUI : public ToneRecordsPanel<Adjustment_Curves, DataStorage::CurvesParams, CurvesPresets,
                                             DataStorage::NormalizeCurvesParams> {
    Q_OBJECT

public:
    explicit Adj_CurvesUI(const AdjustLayer* layer, QWidget* parent = nullptr);
    /// Embedded: edits `params` and keeps the tables under "Curves" in `buffers` in step.
    Adj_CurvesUI(WorkSpace* workspace, DataStorage::CurvesParams& params, BufferMgr& buffers,
                 QWidget* parent = nullptr);
    ~Adj_CurvesUI() override;
    void retranslate() override;

    int CurrentChannel() const { return int(m_current); }
    const DataStorage::CurvesParams& EditedParams() const { return m_params; }
    /// The editor's curve of a channel, -1 for none.
    int CurveFromChannel(DataStorage::Channel channel) const;
    static QColor CurveColor(DataStorage::Channel channel, float alpha);

public slots:
    void OnChannelsChanged(int index);
    /// Spline or pen mode, or smoothing, by the button that sent the click.
    void OnCurvesBoxMode();
    void OnCurveBoxChanged(int curve);
    /// The histogram drawn again, once the editor has its new size.
    void OnCurveBoxUpdateBackground();
    void OnCurvesSliderChanged(int handle, float x);
    /// The eyedropper's press on the picture: the pick of the active eyedropper button, or a point added.
    void OnClickColor(const Nirax::DataStorage::ColorExchange& color, Nirax::IPoint point);
    void OnSelectColor(const Nirax::DataStorage::ColorExchange& color, Nirax::IPoint point);
    /// The host is activated once the eyedropper's button is released.
    void OnReleaseColor();

signals:
    void DefferedUpdateIfClipped();
    void ParamsToUICalled();

private:
    void SetupUI() override;
    bool AddPreset(const QString& name) override;
    void ParamsToUI() override;
    void ApplyPick(ePick pick, const std::array<float, DataStorage::channelIdCount>& v, IPoint point) override;
    void ApplyAuto(const AutoLevelsParam& options) override;

    bool eventFilter(QObject* watched, QEvent* event) override;
    void ParamsToUI_ByMode();
    QComboBox* ChannelBox() const override;
    const char* FormContext() const override { return "Adj_CurvesUIClass"; }
    void UpdateHistogram() override;
    void SplineOf(DataStorage::Channel channel, std::vector<PointT<float>> points);

    int m_pressY = 0;
    float m_pointX = 0, m_pointY = 0;
    struct Ui;
    std::unique_ptr<Ui> m_ui;
};

} // namespace Nirax::Document
