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

public slots:
    /// A click on one of the two groups, which exclude each other; from any other sender, a change of rendering.
    void my_signApplyChanged();
    /// A change that renders the signature again; in text mode the glow follows the outline colour.
    void my_signFontChanged();
    /// A change of the opacity or the placement.
    void my_signCommonChanged();
    void my_signFontFamily_activated(int index);
    void my_btnMove_1_clicked(bool checked);
    void my_btnMove_2_clicked(bool checked);
    void my_btnMove_3_clicked(bool checked);
    void my_btnMove_4_clicked(bool checked);
    void my_btnMove_5_clicked(bool checked);
    void my_btnMove_6_clicked(bool checked);
    void my_btnMove_7_clicked(bool checked);
    void my_btnMove_8_clicked(bool checked);
    void my_btnMove_9_clicked(bool checked);

private:
    void setUpText();
    void setUpFont();
    void setUpPicture();
    void setUpPlacement();

    QToolButton* buttonOf(const Nirax::SignPosition& position) const;
    /// The first position at a checked corner, of that side or of any.
    const Nirax::SignPosition* checkedCorner(int side) const;
    void showFamily(const QString& family);

    /// The position that the numbered button stands for when it is clicked.
    static const Nirax::SignPosition& positionOfButton(int number);
    void placeClicked(int button, bool checked);

    std::unique_ptr<Ui_PostSignUIClass> m_form;
    QString m_missingFamily; ///< The family of the option shown, when it is not installed.
    bool m_lastModeWasPicture = false;
};
