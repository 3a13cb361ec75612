// The application object: starts the run log, switches the interface language, hands files to be opened to the main
// window, and shows messages for code that has no window. main() makes the only one; GUI thread only.
#pragma once

#include "app/Languages.h"
#include "platform/Pasteboard.h"

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>

class NiraxApplication : public QApplication {
    Q_OBJECT

public:
    NiraxApplication(int& argc, char** argv);
    NiraxApplication();
    ~NiraxApplication() override;

    /// Null under any other kind of application object.
    static NiraxApplication* running() { return qobject_cast<NiraxApplication*>(instance()); }

    const QString& currentLanguage() const { return m_languages.current(); }

    /// Connects languageChanged() to the receiver's slot that sets its texts again, when this application runs.
    template <class Receiver, class Slot>
    static void followLanguage(Receiver* receiver, Slot retranslate) {
        if (const NiraxApplication* application = running())
            connect(application, &NiraxApplication::languageChanged, receiver, retranslate);
    }

    /// Whether a widget that follows the language must set its texts on this change event: on the toolkit's language
    /// event only where no application of ours runs. Here languageChanged() has set them first, and the event, which
    /// comes after it, would set them a second time.
    static bool takesLanguageEvent(const QEvent* event) {
        return event->type() == QEvent::LanguageChange && !running();
    }

    /// Lists the offered languages, each with its code as user data, and selects the current one.
    void fillLangList(QComboBox* chooser) const { m_languages.fillChooser(*chooser); }
    static bool loadTranslator(QTranslator& translator, const QString& code, const QString& stem);

    /// From now on the receiver gets a QFileOpenEvent for every file to be opened, first for the program's arguments.
    void postEventsOpenFileFromParams(QObject* receiver);

    /// The icon made of the files "<prefix><s>x<s>.png"; null when there are none.
    static QIcon multiResIcon(const QString& prefix);

    static TMacPasteboard* Clipboard() { return NiraxClipboard(); }
    static void setShowIconsInMenus(bool show) { setAttribute(Qt::AA_DontShowIconsInMenus, !show); }
    void emitStyleChanged() { emit styleChanged(); }

public slots:
    /// Takes a code in either case, or an older form of the setting; whatever is not offered means English.
    void switchLanguage(const QString& text);

    /// Hides QApplication::quit(), which does not emit quitting(): connect to this one.
    void quit();

    /// Shows a modal message box. Connect to it from any thread.
    void show_dialog(const QString& title, const QString& msg, QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                     QMessageBox::Icon ico = QMessageBox::NoIcon, int* pRes = nullptr);

signals:
    void languageChanged(const QString& code);
    void styleChanged();
    void quitting();

protected:
    bool event(QEvent* event) override;

private:
    void init(int argc, char** argv);
    void initEnabledLanguages();
    void initIdentity();

    Nirax::Languages m_languages;
    QStringList m_arguments;
    QPointer<QObject> m_openFileReceiver;
};
