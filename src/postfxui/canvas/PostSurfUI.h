// The "Canvas" tab of the post-effect panel. GUI thread only, except for fromPresetTo().
#pragma once

#include "postfxui/PostPanel.h"

#include <memory>

struct PostSurfOption;
class Ui_PostSurfUIClass;

namespace Nirax {
class ZipModelTree;
}

class PostSurfUI : public Nirax::PostPanel {
    Q_OBJECT

public:
    explicit PostSurfUI(QWidget* parent = nullptr);
    ~PostSurfUI() override;

    void fromScreenTo(PostSurfOption& option) const;
    void fromScreenTo(Nirax::BasePreset& preset) const;
    /// Neither emits valueChanged().
    void toScreenFrom(const PostSurfOption& option);
    void toScreenFrom(const Nirax::BasePreset& preset);

    /// A preset that names no texture leaves the option's. Nothing is limited to its range here.
    static void fromPresetTo(const Nirax::BasePreset& preset, PostSurfOption& option);

    /// As those of NiraxZipItem.
    bool openArchive(const QString& fileName, const char* section);
    bool openArchive(Nirax::ZipModelTree* library, const char* section);

    /// Only the choice of texture is a setting.
    void loadSettings(const Nirax::TSettings<QSettings>& settings, const QString& group);
    void saveSettings(Nirax::TSettings<QSettings>& settings, const QString& group) const;

    void Retranslate() override;

public slots:
    void my_applyChanged();
    /// A change of any setting switches the effect on.
    void my_valueChanged();

private:
    std::unique_ptr<Ui_PostSurfUIClass> m_form;
};
