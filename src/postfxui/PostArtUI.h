// The post-effect panel: a tab for each effect, which the user drags into the order of application. It only edits a
// PostArtOption; the filter that renders the decorated result belongs to the window's decorator. GUI thread only,
// except for fromPresetTo().
#pragma once

#include "postfx/PostArtOption.h"
#include "postfxui/PostPanel.h"

class Ui_PostArtUIClass;

namespace Nirax {
class ZipModelTree;
}

class PostArtUI : public Nirax::PostPanel {
    Q_OBJECT

public:
    explicit PostArtUI(QWidget* parent = nullptr);
    ~PostArtUI() override;

    /// Shows a section of the texture library in each chooser. The library, which is not null, outlives the panel.
    void openArchive(Nirax::ZipModelTree* library, const char* canvasSection, const char* classicSection,
                     const char* objectsSection);

    /// Loading may switch the frame on, so show the preset after it.
    void loadSettings(const Nirax::TSettings<QSettings>& settings, const QString& group);
    void saveSettings(Nirax::TSettings<QSettings>& settings, const QString& group) const;

    void fromScreenTo(PostArtOption& option) const;
    void fromScreenTo(Nirax::BasePreset& preset) const;
    /// Neither emits valueChanged().
    void toScreenFrom(const PostArtOption& option);
    void toScreenFrom(const Nirax::BasePreset& preset);
    /// A missing or invalid order gives the default one.
    static void fromPresetTo(const Nirax::BasePreset& preset, PostArtOption& option);

    /// For a product without frames: removes the tab, and from then on no preset has a frame.
    void dropFrameTab();

    static inline std::atomic<bool> useFrameTab_ = true;

    void Retranslate() override;

public slots:
    // Each reports the user's change, but not the program's.
    void my_tabMoved();
    void my_valueChanged();

private:
    PostArtOption::Order tabOrder() const;
    void arrangeTabs(const PostArtOption::Order& order);
    /// Null for an effect without a tab.
    QWidget* pageOf(int effect) const;

    std::unique_ptr<Ui_PostArtUIClass> m_form;
};
