#include "WindowFixture.h"
#include "formatui/dialog/DialogChoice.h"

#include "app/NiraxApplication.h"
#include "datastorage/color/QImageBridge.h"
#include "gui/NiraxParam.h"
#include "settings/AppSettings.h"
#include "style/StyleManager.h"
#include "support/Application.h"
#include "support/Sandbox.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>

#include <algorithm>

namespace Nirax::Test {

std::unique_ptr<QApplication> makeApplication(int& argc, char** argv) {
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    auto application = std::make_unique<NiraxApplication>(argc, argv);
    Style::StyleManager::applyStyle(Style::StyleManager::createStyle(Style::defaultStyleName));
    return application;
}

QImage toImage(const DataStorage::PixelPlane& plane) {
    QImage image;
    DataStorage2QImage(image, plane, true);
    return image.convertToFormat(QImage::Format_ARGB32);
}

WindowFixture::WindowFixture() {
    // The window's tests answer the system's file dialogs; the program's own has tests of its own.
    Document::FileFormat::setUsesSystemFileDialog(true);
    applicationSettings().clear();
    // Queued, since a timer does not fire again while an answer that opens the next dialog is under way.
    m_watch.callOnTimeout(
        &m_watch, [this] { answerDialog(); }, Qt::QueuedConnection);
    m_watch.start(10);
    restart();
}

WindowFixture::~WindowFixture() {
    EXPECT_TRUE(m_answers.empty()) << "A dialog never came";
}

void WindowFixture::restart() {
    window.reset();
    window = std::make_unique<PluginUI>();
    QObject::connect(&workbench().preview(), &Preview::finished,
                     [this](const IRect& rect, const DataStorage::PixelPlane& plane) {
                         lastPreviewRect = rect;
                         lastPreview = plane;
                     });
    window->show();
    window->activateWindow();
    EXPECT_TRUE(comesOnScreen(window.get()));
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.get(), patienceMs));
}

void WindowFixture::click(const char* name, const QWidget* parent) const {
    QWidget* widget = find(name, parent);
    EXPECT_TRUE(widget->isVisible()) << name;
    QTest::mouseClick(widget, Qt::LeftButton, {}, {8, widget->height() / 2});
}

void WindowFixture::enter(const char* row, int value) const {
    QSpinBox* box = find<NiraxParam>(row)->spinBox();
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, QString::number(value));
    QTest::keyClick(box, Qt::Key_Return);
}

void WindowFixture::open(const QString& path) {
    QFileOpenEvent event(path);
    QApplication::sendEvent(window.get(), &event);
    settle();
}

void WindowFixture::settle() {
    EXPECT_TRUE(eventually([this] {
        QApplication::processEvents();
        return workbench().isIdle() && !workbench().preview().isBusy() && m_answers.empty();
    }));
}

void WindowFixture::escapeInOpenList(QComboBox* box) {
    box->setFocus();
    box->showPopup();
    QWidget* list = QApplication::activePopupWidget();
    ASSERT_TRUE(list && list->isVisible());
    QTest::keyClick(list->windowHandle(), Qt::Key_Escape);
    settle();
    EXPECT_FALSE(list->isVisible());
}

void WindowFixture::expectDialog(std::function<void(QDialog&)> answer) {
    m_answers.push_back(std::move(answer));
}

void WindowFixture::expectMessage(const QString& textPart, QMessageBox::StandardButton answer) {
    expectDialog([=](QDialog& dialog) {
        const auto& box = dynamic_cast<QMessageBox&>(dialog);
        const QString text = box.windowTitle() + ": " + box.text();
        EXPECT_TRUE(text.contains(textPart)) << text.toStdString();
        QTest::mouseClick(box.button(answer), Qt::LeftButton);
    });
}

void WindowFixture::expectFileDialog(const QString& path) {
    expectDialog([=, this](QDialog& dialog) {
        find<QLineEdit>("fileNameEdit", &dialog)->setText(path);
        dialog.accept();
    });
}

void WindowFixture::expectSaveDialogs(const QString& path) {
    QFile::remove(path);
    expectFileDialog(path);
    expectDialog(&QDialog::accept);
}

void WindowFixture::answerDialog() {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog || std::ranges::find(m_answering, dialog) != m_answering.end() || !readyForInput(dialog))
        return;
    if (m_answers.empty()) {
        ADD_FAILURE() << "Unexpected dialog: " << dialog->windowTitle().toStdString();
        return dialog->done(QDialog::Rejected);
    }
    const auto answer = std::move(m_answers.front());
    m_answers.pop_front();
    m_answering.push_back(dialog);
    answer(*dialog);
    m_answering.pop_back();
}

} // namespace Nirax::Test
