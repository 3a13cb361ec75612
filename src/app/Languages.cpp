#include "app/Languages.h"

#include "settings/AppVars.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>

#include <algorithm>

namespace Nirax {
namespace {

struct Language {
    const char* code;
    const char* displayName;
    const char* olderNumber;
};

/// In the chooser's order.
constexpr Language languages[] = {
    {"en", "English", "0"},  {"de", "Deutsch", "1"},   {"fr", "Français", "2"}, {"es", "Español", "3"},
    {"it", "Italiano", "5"}, {"pt", "Português", "6"}, {"jp", "日本語", "7"},   {"ru", "Русский", "4"},
};

constexpr char english[] = "en";
constexpr char toolkitStem[] = "qt";
constexpr char frameworkStem[] = "niraxlib";

QString productStem() {
    return AppVars::applicationName().toLower().replace(' ', '_');
}

QString modernCode(const QString& code) {
    const auto* numbered = std::ranges::find_if(languages, [&](const Language& l) { return code == l.olderNumber; });
    if (numbered != std::end(languages))
        return numbered->code;
    return code == "sp" ? "es" : code;
}

} // namespace

Languages::Languages() {
    for (const Language& language : languages)
        m_offered.append(language.code);

    loadCatalogue(m_english[0], english, frameworkStem);
    loadCatalogue(m_english[1], english, productStem());
    // The last one installed is asked first. A translator removes itself when it is destroyed.
    for (QTranslator* translator : {&m_english[0], &m_english[1], &m_toolkit, &m_framework, &m_product})
        QCoreApplication::installTranslator(translator);
}

void Languages::readOffer(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return;
    if (const QString codes = QString::fromLatin1(file.readAll()).simplified(); !codes.isEmpty())
        m_offered = codes.split(' ');
}

QString Languages::resolve(const QString& setting) const {
    const QString code = modernCode(setting.toLower());
    return m_offered.contains(code) ? code : english;
}

void Languages::load(const QString& code) {
    loadCatalogue(m_toolkit, code, toolkitStem);
    loadCatalogue(m_framework, code, frameworkStem);
    loadCatalogue(m_product, code, productStem());
    m_current = code;
}

void Languages::fillChooser(QComboBox& chooser) const {
    chooser.clear();
    chooser.setIconSize({0, 0});
    for (const Language& language : languages) {
        if (m_offered.contains(language.code))
            chooser.addItem(QString::fromUtf8(language.displayName), QString(language.code));
    }
    chooser.setCurrentIndex(std::max(chooser.findData(m_current), 0));
}

bool Languages::loadCatalogue(QTranslator& translator, const QString& code, const QString& stem) {
    return translator.load(":/translate/Translations/" + stem + '_' + code + ".qm");
}

} // namespace Nirax
