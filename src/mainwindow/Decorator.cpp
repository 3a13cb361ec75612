#include "mainwindow/Decorator.h"

#include "gui/WaitCursor.h"
#include "mainwindow/dialogs/Messages.h"
#include "mainwindow/picture/OpenPicture.h"
#include "platform/SystemLocations.h"
#include "postfx/library/ZipModelTree.h"
#include "postfxui/PostArtUI.h"
#include "settings/AppSettings.h"
#include "settings/AppVars.h"

#include <QTimer>

namespace Nirax {

namespace {

PostArtOption optionOf(const PostArtUI& panel) {
    PostArtOption option;
    panel.fromScreenTo(option);
    return option;
}

} // namespace

Decorator::Decorator(PostArtUI& panel, OpenPicture& picture) : m_panel(panel), m_picture(picture) {
    openLibrary();
    m_previewHost = std::make_shared<PostArt>(m_filter.art);
    QSettings settings = applicationSettings();
    panel.loadSettings(TSettings(&settings), {});
    m_filter.ConnectData(picture.data().resultPlane, picture.data().resultPyramid);

    connect(&picture, &OpenPicture::resultAccepted, this, [this] {
        m_outOfDate = true;
        updateResult();
    });
}

Decorator::~Decorator() {
    m_filter.DisconnectData();
    QSettings settings = applicationSettings();
    TSettings store(&settings);
    m_panel.saveSettings(store, {});
}

void Decorator::openLibrary() {
    const QString path = Locations::bundleResourcesFolder() + "VirnTextureLibrary.zip";
    if (m_filter.art.OpenArchive(path)) {
        m_panel.openArchive(&m_filter.art.tree(), "3-Surface", "1-Classic", "2-Pattern");
        return;
    }
    // Once the window is there.
    QTimer::singleShot(0, this, [this] {
        Messages::tell(m_panel.window(), QMessageBox::Critical, AppVars::applicationName(),
                       tr("Error opening texture library"));
    });
}

PreviewRequest::Step Decorator::previewStep() const {
    return [host = m_previewHost, option = optionOf(m_panel)](const IRect& rect, const ISize& imageSize,
                                                              DataStorage::PixelPlane& plane,
                                                              DataStorage::ProgressData* progress) {
        return host->MakePreview(option, rect, imageSize, plane, progress);
    };
}

QString Decorator::archiveName() const {
    return m_filter.art.tree().zipName();
}

bool Decorator::recalcResult(const IRegion& region) {
    const GUI::WaitCursor waiting;
    return m_filter.recalcResult(region, [this](PostArtOption& option) { m_panel.fromScreenTo(option); });
}

bool Decorator::updateResult() {
    if (!m_picture.hasResult() || (!m_outOfDate && optionOf(m_panel) == m_filter.lastOption))
        return true;
    m_outOfDate = !recalcResult(m_picture.data().resultPlane.rect());
    return !m_outOfDate;
}

bool Decorator::completeResult() {
    if (updateResult())
        return true;
    Messages::tell(m_panel.window(), QMessageBox::Critical, tr("Processing Error"),
                   tr("The decoration cannot be applied. Choose another texture or picture for it, or switch "
                      "it off."));
    return false;
}

} // namespace Nirax
