#include "postfxui/PostArtUI.h"

#include "postfx/library/ZipModelTree.h"
#include "style/Shapes.h"
#include "ui_PostArtUI.h"

#include <QTabBar>

using namespace Nirax;

PostArtUI::PostArtUI(QWidget* parent) : PostPanel(parent), m_form(std::make_unique<Ui_PostArtUIClass>()) {
    m_form->setupUi(this);
    for (PostPanel* tab : std::initializer_list<PostPanel*>{m_form->signPanel, m_form->surfPanel, m_form->framePanel})
        tab->keepLeastHeightUnderControls();
    Style::setNiraxShape(m_form->tabPostArt, Style::niraxShapeBorderOver);

    connect(m_form->tabPostArt->tabBar(), &QTabBar::tabMoved, this, &PostArtUI::my_tabMoved);
    connect(m_form->signPanel, &PostSignUI::valueChanged, this, &PostArtUI::my_valueChanged);
    connect(m_form->surfPanel, &PostSurfUI::valueChanged, this, &PostArtUI::my_valueChanged);
    connect(m_form->framePanel, &PostFrameUI::valueChanged, this, &PostArtUI::my_valueChanged);
}

// The tabs show a library that may go with the panel's owner, so they go first.
PostArtUI::~PostArtUI() {
    const auto quiet = beginUpdate();
    delete m_form->tabPostArt;
}

void PostArtUI::openArchive(ZipModelTree* library, const char* canvasSection, const char* classicSection,
                            const char* objectsSection) {
    m_form->surfPanel->openArchive(library, canvasSection);
    if (m_form->pageFrame)
        m_form->framePanel->openArchive(library, classicSection, objectsSection);
}

void PostArtUI::loadSettings(const TSettings<QSettings>& settings, const QString& group) {
    m_form->signPanel->loadSettings(settings, keyIn(group, "PostText"));
    m_form->surfPanel->loadSettings(settings, keyIn(group, "PostCanvas"));
    if (m_form->pageFrame)
        m_form->framePanel->loadSettings(settings, keyIn(group, "PostFrame"));
}

void PostArtUI::saveSettings(TSettings<QSettings>& settings, const QString& group) const {
    m_form->signPanel->saveSettings(settings, keyIn(group, "PostText"));
    m_form->surfPanel->saveSettings(settings, keyIn(group, "PostCanvas"));
    if (m_form->pageFrame)
        m_form->framePanel->saveSettings(settings, keyIn(group, "PostFrame"));
}

void PostArtUI::fromScreenTo(PostArtOption& option) const {
    option.order = tabOrder();
    m_form->signPanel->fromScreenTo(option.sign);
    m_form->surfPanel->fromScreenTo(option.surf);
    if (m_form->pageFrame)
        m_form->framePanel->fromScreenTo(option.frame);
    else
        option.frame.isApply = false;
}

void PostArtUI::fromScreenTo(BasePreset& preset) const {
    PostArtOption option;
    fromScreenTo(option);
    for (std::size_t step = 0; step < option.order.size(); ++step)
        preset.set(PostArtOption::orderKeys[step], option.order[step]);
    m_form->signPanel->fromScreenTo(preset);
    m_form->surfPanel->fromScreenTo(preset);
    if (m_form->pageFrame)
        m_form->framePanel->fromScreenTo(preset);
    else
        PostFrameUI::disablePreset(preset);
    preset.set(PostArtOption::signOpacityKey, option.sign.opacity);
}

void PostArtUI::toScreenFrom(const PostArtOption& option) {
    const auto quiet = beginUpdate();
    arrangeTabs(option.order);
    m_form->signPanel->toScreenFrom(option.sign);
    m_form->surfPanel->toScreenFrom(option.surf);
    if (m_form->pageFrame)
        m_form->framePanel->toScreenFrom(option.frame);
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
    if (!m_form->pageFrame)
        return;
    m_form->framePanel->disconnect(this);
    m_form->tabPostArt->removeTab(m_form->tabPostArt->indexOf(m_form->pageFrame));
    std::exchange(m_form->pageFrame, nullptr)->deleteLater();
}

void PostArtUI::Retranslate() {
    m_form->retranslateUi(this);
}

void PostArtUI::my_tabMoved() {
    reportChange();
}

void PostArtUI::my_valueChanged() {
    reportChange();
}

/// An effect without a tab comes last.
PostArtOption::Order PostArtUI::tabOrder() const {
    PostArtOption::Order order = PostArtOption::defaultOrder;
    std::ranges::sort(order, {}, [this](int effect) {
        return pageOf(effect) ? m_form->tabPostArt->indexOf(pageOf(effect)) : m_form->tabPostArt->count();
    });
    return order;
}

void PostArtUI::arrangeTabs(const PostArtOption::Order& order) {
    QTabWidget* tabs = m_form->tabPostArt;
    QWidget* current = tabs->currentWidget();
    int place = 0;
    bool moved = false;
    for (int effect : order) {
        const int index = tabs->indexOf(pageOf(effect));
        if (index < place)
            continue;
        if (index != place) {
            tabs->tabBar()->moveTab(index, place);
            moved = true;
        }
        ++place;
    }
    // Passing through the next tab makes the tab widget show the moved pages anew.
    if (moved && current) {
        const int shown = tabs->indexOf(current);
        tabs->setCurrentIndex((shown + 1) % tabs->count());
        tabs->setCurrentIndex(shown);
    }
}

QWidget* PostArtUI::pageOf(int effect) const {
    switch (effect) {
    case PostArtOption::Text: return m_form->pageSign;
    case PostArtOption::Canvas: return m_form->pageCanvas;
    case PostArtOption::Frame: return m_form->pageFrame;
    default: return nullptr;
    }
}
