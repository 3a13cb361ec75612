// The post-effect panel: a tab for each effect, which the user drags into the order of application, and the filter that
// keeps the shown result decorated. GUI thread only, except for fromPresetTo().
#pragma once

#include "postfx/PostArtFilter.h"
#include "postfxui/PostPanel.h"

class Ui_PostArtUIClass;

class PostArtUI : public Nirax::PostPanel {
    Q_OBJECT

public:
    explicit PostArtUI(QWidget* parent = nullptr);
    ~PostArtUI() override;

    /// Opens the texture library, and shows one of its sections in each chooser.
    bool openArchive(const QString& fileName, const char* canvasSection, const char* classicSection,
                     const char* objectsSection);
    /// Empty while no library is open.
    QString archiveName() const;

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

    /// Renders what the tabs show over a region of the result. False when that failed, and the result is out of date.
    /// A call from inside a rendering only adds its region to that one.
    bool recalcResult(const Nirax::IRegion& region);

    PostArtFilter filter;
    static inline std::atomic<bool> useFrameTab_ = true;

    void Retranslate() override;

private:
    PostArtOption::Order tabOrder() const;
    void arrangeTabs(const PostArtOption::Order& order);
    /// Null for an effect without a tab.
    QWidget* pageOf(int effect) const;

    std::unique_ptr<Ui_PostArtUIClass> m_form;

    bool m_recalculating = false;
    Nirax::IRegion m_pending;
};
