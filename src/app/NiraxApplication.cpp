#include "app/NiraxApplication.h"

#include "app/NiraxLogger.h"
#include "settings/AppSettings.h"
#include "settings/AppVars.h"
#include "settings/Locations.h"

#include <QFileInfo>
#include <QFileOpenEvent>
#include <QIcon>

#include <span>

using namespace Nirax;

namespace {

/// The toolkit keeps a reference to the argument count.
int noArguments = 0;

} // namespace

NiraxApplication::NiraxApplication(int& argc, char** argv) : QApplication(argc, argv) {
    init(argc, argv);
}

NiraxApplication::NiraxApplication() : NiraxApplication(noArguments, nullptr) {}

NiraxApplication::~NiraxApplication() {
    applicationSettings().sync();
}

void NiraxApplication::init(int argc, char** argv) {
    NiraxLogger::prepareLog(Locations::logsFolder());
    qInstallMessageHandler(NiraxLogger::niraxMessageOutput);

    initEnabledLanguages();
    switchLanguage(storedLanguage());
    initIdentity();
    setQuitOnLastWindowClosed(false);
    for (const char* argument : std::span(argv, std::size_t(argc)))
        m_arguments.append(QString::fromUtf8(argument));
}

void NiraxApplication::initEnabledLanguages() {
    m_languages.readOffer(":/translate/Translations/lang.txt");
}

void NiraxApplication::initIdentity() {
    setOrganizationName(AppVars::companyName());
    setOrganizationDomain(AppVars::companyDomain());
    setApplicationName(AppVars::applicationName());

    const QIcon productIcon = multiResIcon(":/appicon/Resources/" + AppVars::applicationName() + '_');
    setWindowIcon(productIcon.isNull() ? multiResIcon(":/niraxicon/nirax_icon_") : productIcon);
}

void NiraxApplication::switchLanguage(const QString& text) {
    if (!text.isEmpty() && text == currentLanguage())
        return;
    const QString code = m_languages.resolve(text);
    m_languages.load(code);
    applicationSettings().setValue(languageSettingKey, code);
    emit languageChanged(code);
}

bool NiraxApplication::loadTranslator(QTranslator& translator, const QString& code, const QString& stem) {
    return Languages::loadCatalogue(translator, code, stem);
}

QIcon NiraxApplication::multiResIcon(const QString& prefix) {
    QIcon icon;
    for (const int side : {16, 24, 32, 48, 64, 96, 128, 256}) {
        const QString fileName = prefix + QStringLiteral("%1x%1.png").arg(side);
        if (QFileInfo::exists(fileName))
            icon.addFile(fileName, {side, side});
    }
    return icon;
}

void NiraxApplication::postEventsOpenFileFromParams(QObject* receiver) {
    m_openFileReceiver = receiver;
    // The desktop sends no open-file events: it names the files on the command line.
    for (const QString& argument : m_arguments.mid(1)) {
        if (const QFileInfo file(argument); file.isFile())
            postEvent(this, new QFileOpenEvent(file.absoluteFilePath()));
    }
}

bool NiraxApplication::event(QEvent* event) {
    if (event->type() == QEvent::FileOpen && m_openFileReceiver) {
        const QString fileName = static_cast<QFileOpenEvent*>(event)->file();
        if (QFileInfo::exists(fileName)) {
            postEvent(m_openFileReceiver, new QFileOpenEvent(fileName));
            return true;
        }
    }
    return QApplication::event(event);
}

void NiraxApplication::quit() {
    emit quitting();
    exit();
}

void NiraxApplication::show_dialog(const QString& title, const QString& msg, QMessageBox::StandardButtons buttons,
                                   QMessageBox::Icon ico, int* pRes) {
    QMessageBox box(ico, title, msg, buttons, nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    const int pressed = box.exec();
    if (pRes)
        *pRes = pressed;
}
