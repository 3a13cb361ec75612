// A shown main window with fresh settings, and a user who answers its dialogs.
#pragma once

#include "../picture/BatchFolders.h"
#include "mainwindow/PluginUI.h"
#include "mainwindow/picture/Workbench.h"
#include "support/Waiting.h"

#include <QComboBox>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

#include <deque>
#include <vector>

namespace Nirax::Test {

QImage toImage(const DataStorage::PixelPlane& plane);

class WindowFixture : public testing::Test {
protected:
    WindowFixture();
    ~WindowFixture() override;

    /// Replaces the window, as a new start of the program would.
    void restart();

    template <class Widget = QWidget>
    Widget* find(const char* name, const QWidget* parent = nullptr) const {
        Widget* widget = (parent ? parent : window.get())->findChild<Widget*>(name);
        if (!widget)
            throw std::runtime_error(std::string("There is no ") + name);
        return widget;
    }

    void click(const char* name, const QWidget* parent = nullptr) const;

    /// Types a number into a parameter row and commits it.
    void enter(const char* row, int value) const;

    /// Sends the open-file event, and waits for the load and the preview.
    void open(const QString& path);

    /// Waits until no job and no preview runs, and all expected dialogs have come.
    void settle();

    // Each expects one more modal dialog. One that is not expected fails the test.
    void expectDialog(std::function<void(QDialog&)> answer);
    void expectMessage(const QString& textPart, QMessageBox::StandardButton answer = QMessageBox::Ok);
    void expectFileDialog(const QString& path);

    /// The file dialog and the format's options.
    void expectSaveDialogs(const QString& path);

    /// Opens the list of a focused combo box and presses Escape in it: the list closes.
    void escapeInOpenList(QComboBox* box);

    Workbench& workbench() const { return window->workbench(); }
    OpenPicture& picture() const { return workbench().picture(); }

    std::unique_ptr<PluginUI> window;
    DataStorage::PixelPlane lastPreview;
    IRect lastPreviewRect;

private:
    void answerDialog();

    std::deque<std::function<void(QDialog&)>> m_answers;
    /// The dialogs whose answers are under way; an answer that lets events flow must not be taken for the next one.
    std::vector<const QDialog*> m_answering;
    QTimer m_watch;
};

} // namespace Nirax::Test
