// The "Frame" tab of the post-effect panel: the switch, the choice of style, and a page of controls for each style.
// GUI thread only, except for the static functions.
#pragma once

#include "postfxui/PostPanel.h"

#include <memory>

struct PostFrameOption;
class Ui_PostFrameUIClass;

namespace Nirax {
class ZipModelTree;
}

class PostFrameUI : public Nirax::PostPanel {
    Q_OBJECT

public:
    /// As a `part`, in place of one style. The switch and the choice of style belong to every part.
    static constexpr int allStyles = -1;

    explicit PostFrameUI(QWidget* parent = nullptr);
    ~PostFrameUI() override;

    void fromScreenTo(PostFrameOption& option, int part = allStyles) const;
    void fromScreenTo(Nirax::BasePreset& preset) const;
    /// Neither emits valueChanged().
    void toScreenFrom(const PostFrameOption& option, int part = allStyles);
    void toScreenFrom(const Nirax::BasePreset& preset);
    /// What the preset does not mention takes its default, but for the textures, which stay.
    static void fromPresetTo(const Nirax::BasePreset& preset, PostFrameOption& option);
    static void disablePreset(Nirax::BasePreset& preset);

    /// As those of NiraxZipItem, for both choosers; true when both succeed.
    bool openArchive(Nirax::ZipModelTree* library, const char* classicSection, const char* objectsSection);
    bool openArchive(const QString& fileName, const char* classicSection, const char* objectsSection);
    /// Only the choices of texture are settings.
    void loadSettings(const Nirax::TSettings<QSettings>& settings, const QString& group);
    void saveSettings(Nirax::TSettings<QSettings>& settings, const QString& group) const;

    void Retranslate() override;

public slots:
    void my_applyChanged();
    /// Shows the page of the chosen style.
    void my_frameChanged();
    /// A change of any setting switches the effect on.
    void my_valueChanged();
    /// While the point is dragged: the spin boxes follow, and nothing is rendered.
    void my_shiftChanged(QPointF shift);
    // Each brings one style back to its defaults, but for its texture.
    void my_frameResetClicked();
    void my_objectResetClicked();
    void my_strokeResetClicked();
    void my_vintageResetClicked();
    void my_passeResetClicked();

private:
    void setUpControls();
    void connectControls();
    void connectShift();
    void resetStyle(int style);

    std::unique_ptr<Ui_PostFrameUIClass> m_form;
};
