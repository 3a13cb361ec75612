// Lets the user pick one picture, from a section of the texture library or from disk. GUI thread only.
#pragma once

#include "settings/ISettings.h"

#include <QImage>
#include <QModelIndex>
#include <QPointer>
#include <QWidget>

#include <memory>

class Ui_NiraxZipItemClass;

namespace Nirax {
class ZipModelTree;
}

class NiraxZipItem : public QWidget {
    Q_OBJECT

public:
    /// Starts with the built-in logo as the user's own picture.
    explicit NiraxZipItem(QWidget* parent = nullptr);
    ~NiraxZipItem() override;

    /// Both show a section (null: the whole archive) and emit nothing. The first opens a library of the chooser's own;
    /// the second shows another's, or with null the present one again.
    bool openArchive(const QString& fileName, const char* section);
    bool openArchive(Nirax::ZipModelTree* tree, const char* section);

    /// The chosen picture, which carries its url as the text "Url".
    const QImage& getImage() const;
    /// That url.
    QString url() const;

    /// Of these three, only the loading of another own picture while it is the choice emits imageChanged().
    void setImage(const QString& url);
    void setImages(bool custom, const QString& diskFile, const QString& zipFile);
    void loadSettings(const Nirax::TSettings<QSettings>& settings, const QString& group);
    void saveSettings(Nirax::TSettings<QSettings>& settings, const QString& group) const;

signals:
    void imageChanged();

public slots:
    void Retranslate();
    void OnComboLibIndexChanged(int index);
    void OnListArchiveActivated(const QModelIndex& index);
    /// Loads an own picture; without a name the user is asked for one. False when none was loaded.
    bool OnFrameBtnClicked(const QString& fileName = {});

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    /// One item of the combo box.
    struct Section {
        QString name; ///< The caption before translation.
        QString key;  ///< The stored name of the folder; empty for an item that is none.
        int depth = 0;
    };

    void OnStyleChanged();

    void listFolders(const QModelIndex& parent, int depth);
    void fillCombo();
    bool hasFolders() const;
    int customItem() const { return int(m_sections.size()) - 1; }
    void selectItem(int item);
    int showFolder(QModelIndex folder, int item);
    void showLibraryItem(const QModelIndex& picture, bool selectFolder);

    bool isCustom() const;
    void showPage(bool custom);
    void showOwnPicture(const QImage& picture, const QString& path, const QImage& thumbnail);

    std::unique_ptr<Ui_NiraxZipItemClass> m_form;
    QPointer<Nirax::ZipModelTree> m_tree;
    std::unique_ptr<Nirax::ZipModelTree> m_ownTree;
    QList<Section> m_sections; ///< The last is always the item for the own picture.
    int m_lastSectionIndex = 0;
    QImage m_ownPicture;
    QString m_ownPath;
    mutable QImage m_libraryPicture; ///< The one decoded last.
    bool m_shownOnce = false;
};
