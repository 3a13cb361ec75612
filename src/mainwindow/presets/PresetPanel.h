// Shows the presets with thumbnails of the open picture, and lets the user choose, save, delete, import and export
// them. It knows nothing of the keys in a preset. GUI thread.
#pragma once

#include "mainwindow/presets/PresetStore.h"
#include "mainwindow/presets/PresetThumbnails.h"

#include <QWidget>

#include <functional>
#include <memory>

class Ui_PresetPanelClass;

namespace Nirax {

class PresetPanel : public QWidget {
    Q_OBJECT

public:
    /// `currentSettings` gives what the user saves.
    explicit PresetPanel(std::function<BasePreset()> currentSettings, QWidget* parent = nullptr);
    ~PresetPanel() override;

    const PresetStore& store() const { return m_store; }
    PresetThumbnails& thumbnails() { return m_thumbnails; }

    /// The working image that the thumbnails show.
    void setPicture(const DataStorage::PixelPlane& picture);
    void shareLibrary(const PostArt& host) { m_thumbnails.shareLibrary(host); }

    /// The settings no longer are those of the chosen preset.
    void markEdited();

    // Each reports a failure to the user.
    void importFrom(const QString& path);
    void exportTo(const QString& path);

signals:
    void presetChosen(const Nirax::BasePreset& preset);

protected:
    void changeEvent(QEvent* event) override;

private:
    void fillGallery();
    void showThumbnails();
    void showChoice();
    void setChoice(const QString& name, bool edited);
    void chooseSelected();

    void askToSave();
    void askToDelete();
    void askToReset();
    void askToImport();
    void askToExport();
    bool confirm(const QString& question, const QString& verb);

    std::unique_ptr<Ui_PresetPanelClass> m_form;
    std::function<BasePreset()> m_currentSettings;
    PresetStore m_store;
    PresetThumbnails m_thumbnails;
    QString m_chosen; ///< The name of the preset that the settings came from, which may be gone.
    bool m_edited = false;
};

} // namespace Nirax
