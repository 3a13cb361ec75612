// The property panels of adjustment layers. A panel edits its layer live inside one workspace transaction: start()
// opens it, every change goes into a private copy of the layer's adjustment, taken on the first change, and
// accept() keeps the edit only when asked to and when the parameters differ from those at the start.
//
// Every panel can also be embedded in a host of their own: made with the workspace and the
// host's records, the panel is built at once and edits those records in place, keeps the host's tables in step and
// says so with DefferedUpdate(); it opens no transaction and writes no layer, and start() and accept() do nothing.
#pragma once

#include "document/AdjustLayer.h"
#include "document/WorkSpace.h"
#include "document/adjustments/HueSaturation.h"
#include "document/adjustments/ToneAdjustments.h"

#include <QWidget>

class QComboBox;
class QLabel;

namespace Nirax::GUI {
class HueSaturationSlider;
class Param;
class ParamDbl;
} // namespace Nirax::GUI

namespace Nirax::Document {

class AdjustmentPanel : public QWidget {
    Q_OBJECT

public:
    ~AdjustmentPanel() override;

    /// The adjustment under edit: null until the first change.
    const Adjustment* EditedAdjustment() const { return m_edited; }

public slots:
    virtual void retranslate() = 0;
    void start(Nirax::Document::WorkSpace* workspace);
    void accept(bool ok);

signals:
    /// The record changed: the layer follows.
    void DefferedUpdate();

protected:
    explicit AdjustmentPanel(const AdjustLayer* layer, QWidget* parent = nullptr);
    /// An embedded panel (above).
    AdjustmentPanel(WorkSpace* workspace, QWidget* parent);

    /// Builds the controls, once.
    virtual void SetupUI() = 0;
    /// Takes the record from the layer's adjustment, and shows it.
    virtual void LoadParams(const Adjustment& adjustment) = 0;
    /// Whether the record equals the adjustment's parameters.
    virtual bool SameParams(const Adjustment& adjustment) const = 0;
    virtual void StoreParams(Adjustment& adjustment) const = 0;

    /// Calls retranslate() in a new interface language, once the controls are built.
    void changeEvent(QEvent* event) override;

    /// A finished change of a row: the record takes it, and the layer follows, when it differs from the record.
    template <class T>
    void ChangeRecord(T& field, T value) {
        if (value == field)
            return;
        field = value;
        emit DefferedUpdate();
    }

    WorkSpace* Workspace() const { return m_workspace; }
    const AdjustLayer* EditedLayer() const { return m_layer; }

private slots:
    void OnLayerInvalidate();

private:
    const AdjustLayer* m_layer;
    shared_ptr<Adjustment> m_original; // the adjustment at the start, unchanged by copy-on-write
    WorkSpace* m_workspace = nullptr;
    bool m_built = false;
    Adjustment* m_edited = nullptr;
    bool m_open = false;
};

/// Threshold: the level in percent.
class Adj_ThresholdUI : public AdjustmentPanel {
    Q_OBJECT

public:
    explicit Adj_ThresholdUI(const AdjustLayer* layer, QWidget* parent = nullptr);
    /// An embedded panel, which edits the host's record.
    Adj_ThresholdUI(WorkSpace* workspace, Adjustment_Threshold::sParams& params, QWidget* parent = nullptr);
    void retranslate() override;

private slots:
    /// A finished change of the level: the layer follows when it differs from the record.
    void OnThresholdChanged(int value);

private:
    void SetupUI() override;
    void LoadParams(const Adjustment& adjustment) override;
    bool SameParams(const Adjustment& adjustment) const override;
    void StoreParams(Adjustment& adjustment) const override;

    void ParamsToUI() const;
    /// The histogram of the layer beneath, or of the composite at about 2048 pixels, measured once.
    void ShowHistogram();
    /// One body for a plane and a pyramid level.
    template <class Source>
    void PrepareStatData(const Source& source);

    QLabel* m_image = nullptr;
    GUI::Param* m_threshold = nullptr;
    Adjustment_Threshold::sParams m_ownParams;
    Adjustment_Threshold::sParams& m_params; // the panel's own, or an embedding host's
};

/// Brightness and contrast, each -200 to 200.
class Adj_BrightnessContrastUI : public AdjustmentPanel {
    Q_OBJECT

public:
    explicit Adj_BrightnessContrastUI(const AdjustLayer* layer, QWidget* parent = nullptr);
    /// An embedded panel, which edits the host's record.
    Adj_BrightnessContrastUI(WorkSpace* workspace, Adjustment_BrightnessContrast::sParams& params,
                             QWidget* parent = nullptr);
    void retranslate() override;
    /// The two rows show the record.
    void ParamsToUI() const;

private slots:
    // A finished change of a row: the layer follows when it differs from the record.
    void OnBrightnessChanged(double value);
    void OnContrastChanged(double value);

private:
    void SetupUI() override;
    void LoadParams(const Adjustment& adjustment) override;
    bool SameParams(const Adjustment& adjustment) const override;
    void StoreParams(Adjustment& adjustment) const override;

    GUI::ParamDbl* m_brightness = nullptr;
    GUI::ParamDbl* m_contrast = nullptr;
    Adjustment_BrightnessContrast::sParams m_ownParams;
    Adjustment_BrightnessContrast::sParams& m_params; // the panel's own, or an embedding host's
};

/// Posterize: the step and the number of smoothing passes.
class Adj_PosterizeUI : public AdjustmentPanel {
    Q_OBJECT

public:
    explicit Adj_PosterizeUI(const AdjustLayer* layer, QWidget* parent = nullptr);
    /// An embedded panel, which edits the host's record.
    Adj_PosterizeUI(WorkSpace* workspace, Adjustment_Posterize::sParams& params, QWidget* parent = nullptr);
    void retranslate() override;

private slots:
    /// The row that sends it sets its field; the layer follows in any case.
    void OnParameterChanged(int value);

private:
    void SetupUI() override;
    void LoadParams(const Adjustment& adjustment) override;
    bool SameParams(const Adjustment& adjustment) const override;
    void StoreParams(Adjustment& adjustment) const override;

    GUI::Param* m_step = nullptr;
    GUI::Param* m_passes = nullptr;
    Adjustment_Posterize::sParams m_ownParams;
    Adjustment_Posterize::sParams& m_params; // the panel's own, or an embedding host's
};

/// Hue/Saturation: the master record or one of the six hue ranges, with the hue circle before and after.
class Adj_HueSaturationUI : public AdjustmentPanel {
    Q_OBJECT

public:
    explicit Adj_HueSaturationUI(const AdjustLayer* layer, QWidget* parent = nullptr);
    /// Embedded: edits `params`, and keeps the shifts in `buffers` (the panel's own when null) in step.
    Adj_HueSaturationUI(WorkSpace* workspace, Adjustment_HueSaturation::sParams& params, BufferMgr* buffers,
                        QWidget* parent = nullptr);
    void retranslate() override;
    int CurrentColor() const { return m_current; }

private:
    void SetupUI() override;
    void LoadParams(const Adjustment& adjustment) override;
    bool SameParams(const Adjustment& adjustment) const override;
    void StoreParams(Adjustment& adjustment) const override;

    void ParamsToUI();
    /// The first record that changes anything, else the master.
    int FirstUsedRecord() const;
    void UpdateColorsImage() const;

private slots:
    /// The row that sends it tells which field of the shown record changes.
    void OnParamChanged(int value);
    void OnComboBoxChanged(int index);
    void OnRangeChanged();

private:
    QComboBox* m_mode = nullptr;
    GUI::Param* m_hue = nullptr;
    GUI::Param* m_saturation = nullptr;
    GUI::Param* m_lightness = nullptr;
    QLabel* m_origin = nullptr;
    QLabel* m_result = nullptr;
    GUI::HueSaturationSlider* m_range = nullptr;
    Adjustment_HueSaturation::sParams m_ownParams;
    Adjustment_HueSaturation::sParams& m_params; // the panel's own, or an embedding host's
    BufferMgr m_ownBuffers;
    BufferMgr* m_buffers;
    int m_current = 0;
};

/// The panel of an adjustment layer's kind, without parent; null for a kind without one here.
AdjustmentPanel* MakeAdjustmentPanel(const Adjustment& adjustment, const AdjustLayer& layer);

/// Installs MakeAdjustmentPanel as the maker that the adjustments' MakePropertyUI asks. Idempotent.
void InstallAdjustmentPanels();

} // namespace Nirax::Document
