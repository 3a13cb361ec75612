#include "postfx/PostArtUI.h"

#include "gui/WaitCursor.h"
#include "postfx/library/ZipModelTree.h"
#include "style/Shapes.h"
#include "ui_PostArtUI.h"

#include <QTabBar>

using namespace Nirax;

PostArtUI::PostArtUI(QWidget* parent) : PostPanel(parent), ui(std::make_unique<Ui_PostArtUIClass>()) {
    ui->setupUi(this);
    Style::setNiraxShape(ui->tabPostArt, Style::niraxShapeBorderOver);

    connect(ui->tabPostArt->tabBar(), &QTabBar::tabMoved, this, &PostArtUI::reportChange);
    connect(ui->signPanel, &PostSignUI::valueChanged, this, &PostArtUI::reportChange);
    connect(ui->surfPanel, &PostSurfUI::valueChanged, this, &PostArtUI::reportChange);
    connect(ui->framePanel, &PostFrameUI::valueChanged, this, &PostArtUI::reportChange);
}

// The tabs show the filter's library, so they go first.
PostArtUI::~PostArtUI() {
    const auto quiet = beginUpdate();
    delete ui->tabPostArt;
}

bool PostArtUI::openArchive(const QString& fileName, const char* canvasSection, const char* classicSection,
                            const char* objectsSection) {
    if (!filter.art.OpenArchive(fileName))
        return false;
    ui->surfPanel->openArchive(&filter.art.tree(), canvasSection);
    if (ui->pageFrame)
        ui->framePanel->openArchive(&filter.art.tree(), classicSection, objectsSection);
    return true;
}

QString PostArtUI::archiveName() const {
    return filter.art.tree().zipName();
}

void PostArtUI::loadSettings(const TSettings<QSettings>& settings, const QString& group) {
    ui->signPanel->loadSettings(settings, keyIn(group, "PostText"));
    ui->surfPanel->loadSettings(settings, keyIn(group, "PostCanvas"));
    if (ui->pageFrame)
        ui->framePanel->loadSettings(settings, keyIn(group, "PostFrame"));
}

void PostArtUI::saveSettings(TSettings<QSettings>& settings, const QString& group) const {
    ui->signPanel->saveSettings(settings, keyIn(group, "PostText"));
    ui->surfPanel->saveSettings(settings, keyIn(group, "PostCanvas"));
    if (ui->pageFrame)
        ui->framePanel->saveSettings(settings, keyIn(group, "PostFrame"));
}

void PostArtUI::fromScreenTo(PostArtOption& option) const {
    option.order = tabOrder();
    ui->signPanel->fromScreenTo(option.sign);
    ui->surfPanel->fromScreenTo(option.surf);
    if (ui->pageFrame)
        ui->framePanel->fromScreenTo(option.frame);
    else
        option.frame.isApply = false;
}

void PostArtUI::fromScreenTo(BasePreset& preset) const {
    PostArtOption option;
    fromScreenTo(option);
    for (std::size_t step = 0; step < option.order.size(); ++step)
        preset.set(PostArtOption::orderKeys[step], option.order[step]);
    ui->signPanel->fromScreenTo(preset);
    ui->surfPanel->fromScreenTo(preset);
    if (ui->pageFrame)
        ui->framePanel->fromScreenTo(preset);
    else
        PostFrameUI::disablePreset(preset);
    preset.set(PostArtOption::signOpacityKey, option.sign.opacity);
}

void PostArtUI::toScreenFrom(const PostArtOption& option) {
    const auto quiet = beginUpdate();
    arrangeTabs(option.order);
    ui->signPanel->toScreenFrom(option.sign);
    ui->surfPanel->toScreenFrom(option.surf);
    if (ui->pageFrame)
        ui->framePanel->toScreenFrom(option.frame);
}

void PostArtUI::toScreenFrom(const BasePreset& preset) {
    PostArtOption option;
    fromPresetTo(preset, option);
    toScreenFrom(option);
}

void PostArtUI::fromPresetTo(const BasePreset& preset, PostArtOption& option) {
    std::ranges::transform(PostArtOption::orderKeys, option.order.begin(),
                           [&](FourCharCode key) { return preset.get(key, int(PostArtOption::NoEffect)); });
    if (!PostArtOption::isValid(option.order))
        option.order = PostArtOption::defaultOrder;

    PostSignUI::fromPresetTo(preset, option.sign);
    option.sign.opacity = preset.get(PostArtOption::signOpacityKey, option.sign.opacity);
    PostSurfUI::fromPresetTo(preset, option.surf);
    if (useFrameTab_) {
        PostFrameUI::fromPresetTo(preset, option.frame);
    } else {
        std::ranges::stable_partition(option.order, [](int effect) { return effect != PostArtOption::Frame; });
        option.frame.isApply = false;
    }
}

void PostArtUI::dropFrameTab() {
    useFrameTab_ = false;
    if (!ui->pageFrame)
        return;
    ui->framePanel->disconnect(this);
    ui->tabPostArt->removeTab(ui->tabPostArt->indexOf(ui->pageFrame));
    std::exchange(ui->pageFrame, nullptr)->deleteLater();
}

bool PostArtUI::recalcResult(const IRegion& region) {
    if (!filter.connected)
        return true;
    m_pending |= region;
    if (m_recalculating)
        return true;

    const QScopedValueRollback busy(m_recalculating, true);
    const GUI::WaitCursor waiting;
    bool rendered = true;
    while (!m_pending.isEmpty()) {
        fromScreenTo(filter.currentOption);
        rendered &= filter.MakeData(std::exchange(m_pending, {}));
    }
    return rendered;
}

void PostArtUI::Retranslate() {
    ui->retranslateUi(this);
}

/// An effect without a tab comes last.
PostArtOption::Order PostArtUI::tabOrder() const {
    PostArtOption::Order order = PostArtOption::defaultOrder;
    std::ranges::sort(order, {}, [this](int effect) {
        return pageOf(effect) ? ui->tabPostArt->indexOf(pageOf(effect)) : ui->tabPostArt->count();
    });
    return order;
}

void PostArtUI::arrangeTabs(const PostArtOption::Order& order) {
    QWidget* current = ui->tabPostArt->currentWidget();
    int place = 0;
    for (int effect : order)
        if (const int index = ui->tabPostArt->indexOf(pageOf(effect)); index >= place)
            ui->tabPostArt->tabBar()->moveTab(index, place++);
    ui->tabPostArt->setCurrentWidget(current);
}

QWidget* PostArtUI::pageOf(int effect) const {
    switch (effect) {
    case PostArtOption::Text: return ui->pageSign;
    case PostArtOption::Canvas: return ui->pageCanvas;
    case PostArtOption::Frame: return ui->pageFrame;
    default: return nullptr;
    }
}
