// The "Text" tab of the post-effect panel: the signature's text or picture, and its place. GUI thread only, except for
// fromPresetTo().
#pragma once

#include "postfxui/PostPanel.h"

#include <memory>

struct PostSignOption;
class QToolButton;
class Ui_PostSignUIClass;

namespace Nirax {
struct SignPosition;
}

class PostSignUI : public Nirax::PostPanel {
    Q_OBJECT

public:
    explicit PostSignUI(QWidget* parent = nullptr);
    ~PostSignUI() override;

    void fromScreenTo(PostSignOption& option) const;
    void fromScreenTo(Nirax::BasePreset& preset) const;
    /// Neither emits valueChanged().
    void toScreenFrom(const PostSignOption& option);
    void toScreenFrom(const Nirax::BasePreset& preset);

    /// Nothing is limited to its range here: the renderer does that.
    static void fromPresetTo(const Nirax::BasePreset& preset, PostSignOption& option);

    /// Only the picture's address is a setting.
    void loadSettings(const Nirax::TSettings<QSettings>& settings, const QString& group);
    void saveSettings(Nirax::TSettings<QSettings>& settings, const QString& group) const;

    /// Between the nine placement buttons and the two codes.
    void signGetLocation(int& side, int& alignment) const;
    void signSetLocation(int side, int alignment);

    void Retranslate() override;

private:
    void setUpText();
    void setUpFont();
    void setUpPicture();
    void setUpPlacement();

    QToolButton* buttonOf(const Nirax::SignPosition& position) const;
    /// The first position at a checked corner, of that side or of any.
    const Nirax::SignPosition* checkedCorner(int side) const;
    void showFamily(const QString& family);

    void groupClicked(bool picture);
    void placeClicked(const Nirax::SignPosition& clicked, bool checked);
    /// A change of any setting switches the signature on, in the mode that it had last.
    void settingChanged();
    void enableGlow();

    std::unique_ptr<Ui_PostSignUIClass> m_form;
    QString m_missingFamily; ///< The family of the option shown, when it is not installed.
    bool m_lastModeWasPicture = false;
};
