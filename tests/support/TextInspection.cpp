#include "TextInspection.h"

#include "Programs.h"
#include "Sandbox.h"
#include "Waiting.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QToolButton>
#include <QTranslator>
#include <QTreeWidget>
#include <QXmlStreamReader>

#include <map>

namespace Nirax::Test {
namespace {

/// Names, units and signs that every language writes as English does.
const QSet<QString>& namesAndUnits() {
    static const QSet<QString> names{
        "Virn",      "NIRAX", "Nirax", "NIRAX Virn", "Dropbox",     "Flickr",  "Google+",  "Twitter", "Facebook",
        "Tumblr",    "px",    "%",     "mm",         "cm",          "dpi",     "ppi",      "RGB",     "CMYK",
        "Lab",       "sRGB",  "JPEG",  "PNG",        "TIFF",        "BMP",     "PSD",      "EXIF",    "IPTC",
        "ICC",       "LZW",   "RLE",   "OK",         "English",     "Deutsch", "Français", "Español", "Italiano",
        "Português", "R",     "G",     "B",          "C",           "M",       "Y",        "K",       "L",
        "A",         "Inter", "Arial", "Mistral",    "DejaVu Sans", "Auto",    "1:1",      "x",       "Photoshop",
    };
    return names;
}

const QRegularExpression& keyPattern() {
    static const QRegularExpression key(QStringLiteral("^[A-Za-z][A-Za-z0-9]*_[A-Za-z0-9_]+$|\\bHINT_|_HINT\\b"));
    return key;
}

/// Reads the messages of one catalogue source: the source text, and the translation or its first plural form.
void readCatalogue(const QString& path, const std::function<void(const QString&, const QString&)>& message) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    QXmlStreamReader xml(&file);
    QString source, translation;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == u"message")
                source.clear(), translation.clear();
            else if (xml.name() == u"source")
                source = xml.readElementText();
            else if (xml.name() == u"translation" && xml.attributes().value("type") != u"unfinished")
                translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            else if (xml.name() == u"numerusform" && translation.isEmpty())
                translation = xml.readElementText();
        } else if (xml.isEndElement() && xml.name() == u"message") {
            message(source, translation);
        }
    }
}

QStringList catalogueSources(const QString& language) {
    QStringList paths;
    const QDir folder(sourcePath("resources/translations/" + language));
    for (const QString& name : folder.entryList({"*.ts"}, QDir::Files))
        paths.append(folder.filePath(name));
    return paths;
}

bool hasLetters(const QString& text) {
    return std::ranges::count_if(text, [](QChar c) { return c.isLetter(); }) >= 2;
}

/// A run of two or more plain Latin letters, which no pseudo text has.
bool hasPlainLatin(const QString& text) {
    static const QRegularExpression latin(QStringLiteral("[A-Za-z]{2,}"));
    return latin.match(text).hasMatch();
}

/// The text without the pseudo brackets and what stands in them, which includes arguments such as file names.
QString outsidePseudoBrackets(const QString& text) {
    static const QRegularExpression bracketed(QStringLiteral("\\[[^\\[\\]]*·[^\\[\\]]*\\]"));
    QString rest = text;
    return rest.remove(bracketed);
}

/// The text without what no language translates: file names, paths, file patterns, key names, units and names.
QString withoutNames(QString text) {
    static const QRegularExpression names(
        QStringLiteral("\\(\\*[^)]*\\)|\\S*/"
                       "\\S*|[\\w-]+\\.[A-Za-z0-9]{2,4}\\b|\\b(Ctrl|Shift|Alt|Esc|Del|Virn|NIRAX|Nirax|px|dpi|ppi|RGB|"
                       "CMYK|sRGB|JPEG|PNG|TIFF|BMP|EXIF|IPTC|ICC|Letter|Legal|Tabloid)\\b"));
    return text.remove(names);
}

QString plainText(const QString& text) {
    return Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

QChar mnemonic(const QString& text) {
    for (qsizetype at = text.indexOf('&'); at >= 0 && at + 1 < text.size(); at = text.indexOf('&', at + 2)) {
        if (text[at + 1] != '&')
            return text[at + 1].toLower();
    }
    return {};
}

/// A standard button of a button box, whose text comes from the toolkit's own catalogue.
bool isToolkitButton(const QAbstractButton* button) {
    const auto* box = qobject_cast<const QDialogButtonBox*>(button->parentWidget());
    return box && box->standardButton(const_cast<QAbstractButton*>(button)) != QDialogButtonBox::NoButton;
}

QString describe(const QWidget* widget) {
    return QStringLiteral("%1 \"%2\"")
        .arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName());
}

} // namespace

QString normalised(const QString& text) {
    QString plain = plainText(text);
    plain.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove('&').replace('\x01', '&');
    plain = plain.simplified();
    for (const QString& end : {QStringLiteral("..."), QStringLiteral("…"), QStringLiteral(":")})
        if (plain.endsWith(end))
            plain.chop(end.size());
    return plain.trimmed();
}

std::unique_ptr<TextRules> textRules(const QString& language) {
    auto rules = std::make_unique<TextRules>();
    rules->language = language;
    for (const QString& path : catalogueSources("en")) {
        readCatalogue(path, [&](const QString& source, const QString& english) {
            if (!english.isEmpty() && english != source)
                rules->keys.insert(source);
            else
                rules->english.insert(normalised(source));
            if (!english.isEmpty())
                rules->english.insert(normalised(english));
        });
    }
    if (language == pseudoLanguage)
        return rules;
    const QStringList own = catalogueSources(language == "jp" ? "jp" : language);
    if (own.isEmpty())
        return nullptr;
    for (const QString& path : own) {
        readCatalogue(path, [&](const QString&, const QString& translation) {
            if (rules->english.contains(normalised(translation)))
                rules->sameInBoth.insert(normalised(translation));
        });
    }
    return rules;
}

std::unique_ptr<QTranslator> pseudoCatalogue(QString& failure) {
    static QTemporaryDir folder;
    const QString catalogue = folder.filePath("pseudo.qm");
    if (!QFile::exists(catalogue)) {
        const ProgramRun script =
            runProgram("python3", {sourcePath("scripts/check-translations"), "--pseudo", folder.path()});
        if (script.exitCode != 0) {
            failure = "scripts/check-translations --pseudo failed: " + QString::fromUtf8(script.errors);
            return nullptr;
        }
    }
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(catalogue)) {
        failure = "The pseudo catalogue does not load";
        return nullptr;
    }
    return translator;
}

std::vector<std::unique_ptr<QTranslator>> languageCatalogues(const QString& language, QString& failure) {
    std::vector<std::unique_ptr<QTranslator>> translators;
    if (language == pseudoLanguage) {
        if (auto pseudo = pseudoCatalogue(failure))
            translators.push_back(std::move(pseudo));
        return translators;
    }
    for (const QString stem : {"qt", "niraxlib", "virn"}) {
        auto translator = std::make_unique<QTranslator>();
        const QString name = stem + '_' + language + ".qm";
        if (translator->load(name, ":/translate/Translations"))
            translators.push_back(std::move(translator));
        else if (stem != "qt") {
            failure = "There is no catalogue " + name;
            return {};
        }
    }
    return translators;
}

InstalledLanguage::InstalledLanguage(const QString& language) : m_translators(languageCatalogues(language, m_failure)) {
    for (const auto& translator : m_translators)
        QCoreApplication::installTranslator(translator.get());
}

InstalledLanguage::~InstalledLanguage() {
    for (const auto& translator : m_translators)
        QCoreApplication::removeTranslator(translator.get());
}

void TextInspection::fault(const QString& text) {
    if (!m_seen.contains(text)) {
        m_seen.insert(text);
        m_faults.append(text);
    }
}

void TextInspection::inspectText(const QString& text, const QString& where) {
    const QString plain = normalised(text);
    if (!hasLetters(plain) || namesAndUnits().contains(plain))
        return;
    // A key that is also an English text somewhere, such as "Opacity", counts as that text.
    const bool key = (m_rules.keys.contains(text) || m_rules.keys.contains(plain)) && !m_rules.english.contains(plain);
    if (key || keyPattern().match(plain).hasMatch()) {
        fault(QStringLiteral("%1: raw key \"%2\"").arg(where, plain.left(80)));
        return;
    }
    const bool english = m_rules.language == pseudoLanguage
                             ? hasPlainLatin(withoutNames(outsidePseudoBrackets(plainText(text))))
                             : m_rules.english.contains(plain) && !m_rules.sameInBoth.contains(plain);
    if (english)
        fault(QStringLiteral("%1: English \"%2\"").arg(where, plain.left(80)));
}

void TextInspection::inspectWidth(const QWidget* widget, const QString& where) {
    const QString place = where + " / " + describe(widget);
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        if (label->text().isEmpty())
            return;
        if (label->wordWrap() ? label->heightForWidth(label->width()) > label->height()
                              : label->sizeHint().width() > label->width())
            fault(QStringLiteral("%1: \"%2\" is cut off (%3 of %4 pixels)")
                      .arg(place, normalised(label->text()).left(60))
                      .arg(label->width())
                      .arg(label->sizeHint().width()));
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        const auto* tool = qobject_cast<const QToolButton*>(widget);
        if (button->text().isEmpty() || (tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly))
            return;
        if (button->sizeHint().width() > button->width())
            fault(QStringLiteral("%1: \"%2\" is cut off (%3 of %4 pixels)")
                      .arg(place, normalised(button->text()).left(60))
                      .arg(button->width())
                      .arg(button->sizeHint().width()));
    } else if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
        if (!group->title().isEmpty() && group->fontMetrics().horizontalAdvance(group->title()) + 16 > group->width())
            fault(QStringLiteral("%1: title \"%2\" is cut off").arg(place, normalised(group->title())));
    } else if (const auto* tabs = qobject_cast<const QTabBar*>(widget)) {
        for (int tab = 0; tab < tabs->count(); ++tab) {
            const QString text = tabs->tabText(tab);
            if (tabs->isTabVisible(tab)
                && tabs->fontMetrics().horizontalAdvance(normalised(text)) > tabs->tabRect(tab).width())
                fault(QStringLiteral("%1: tab \"%2\" is cut off").arg(place, normalised(text)));
        }
    }
}

void TextInspection::inspectAccelerators(const QWidget* window, const QString& where) {
    std::map<QChar, QString> taken;
    const auto take = [&](const QString& text) {
        const QChar key = mnemonic(text);
        if (key.isNull())
            return;
        const auto [entry, fresh] = taken.try_emplace(key, text);
        if (!fresh && entry->second != text)
            fault(QStringLiteral("%1: \"%2\" and \"%3\" share the accelerator %4")
                      .arg(where, entry->second, text, QString(key.toUpper())));
    };
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisible() || widget->window() != window)
            continue;
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            take(button->text());
        else if (const auto* label = qobject_cast<const QLabel*>(widget); label && label->buddy())
            take(label->text());
        else if (const auto* group = qobject_cast<const QGroupBox*>(widget); group && group->isCheckable())
            take(group->title());
        else if (const auto* tabs = qobject_cast<const QTabBar*>(widget))
            for (int tab = 0; tab < tabs->count(); ++tab)
                take(tabs->tabText(tab));
    }
}

void TextInspection::inspectShown(QWidget* window, const QString& where) {
    inspectText(window->windowTitle(), where + " / title");
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* widget : widgets) {
        if (!widget->isVisible())
            continue;
        const QString place = where + " / " + describe(widget);
        inspectText(widget->toolTip(), place + " tip");
        inspectText(widget->statusTip(), place + " hint");
        inspectText(widget->whatsThis(), place);
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            inspectText(label->text(), place);
        else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            if (!isToolkitButton(button))
                inspectText(button->text(), place);
        } else if (const auto* group = qobject_cast<const QGroupBox*>(widget))
            inspectText(group->title(), place);
        else if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
            inspectText(edit->placeholderText(), place);
        else if (const auto* text = qobject_cast<const QTextEdit*>(widget))
            inspectText(text->toHtml(), place);
        else if (const auto* tabs = qobject_cast<const QTabBar*>(widget)) {
            for (int tab = 0; tab < tabs->count(); ++tab)
                inspectText(tabs->tabText(tab), place), inspectText(tabs->tabToolTip(tab), place + " tip");
        } else if (const auto* tree = qobject_cast<const QTreeWidget*>(widget)) {
            for (int column = 0; column < tree->columnCount(); ++column) {
                inspectText(tree->headerItem()->text(column), place + " heading");
                for (int row = 0; row < tree->topLevelItemCount(); ++row)
                    inspectText(tree->topLevelItem(row)->text(column), place + " row");
            }
        } else if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
            if (!combo->isEditable())
                for (int item = 0; item < combo->count(); ++item)
                    inspectText(combo->itemText(item), place);
        }
        for (const QAction* action : widget->actions()) {
            inspectText(action->text(), place + " action");
            inspectText(action->toolTip(), place + " action tip");
        }
        inspectWidth(widget, where);
    }
    inspectAccelerators(window, where);
}

void TextInspection::inspect(QWidget* window, const QString& where) {
    // A dialog answered as it opens may still be on its way to the screen, which a busy machine slows: it is measured
    // once it is there and has its size.
    if (window->isWindow() && window->isVisible() && !comesOnScreen(window))
        fault(where + QStringLiteral(": the window never came on screen"));
    // Texts set as the window appears have their layout done only by a later pass, and a window that grew in steps
    // may still hear of an earlier step: it is looked at as it stays.
    if (!comesToRest(window))
        fault(where + QStringLiteral(": the window never came to rest"));
    inspectShown(window, where);
    for (QTabWidget* tabs : window->findChildren<QTabWidget*>()) {
        if (!tabs->isVisible())
            continue;
        const int shown = tabs->currentIndex();
        for (int page = 0; page < tabs->count(); ++page) {
            if (page == shown || !tabs->isTabEnabled(page) || !tabs->isTabVisible(page))
                continue;
            tabs->setCurrentIndex(page);
            if (!comesToRest(window))
                fault(where + QStringLiteral(": the window never came to rest on a page"));
            inspectShown(tabs->widget(page), where + " / " + normalised(tabs->tabText(page)));
        }
        tabs->setCurrentIndex(shown);
    }
}

void TextInspection::inspectMenu(const QMenu* menu, const QString& where) {
    std::map<QChar, QString> taken;
    for (const QAction* action : menu->actions()) {
        if (!action->isVisible() || action->isSeparator())
            continue;
        inspectText(action->text(), where);
        if (const QChar key = mnemonic(action->text()); !key.isNull()) {
            const auto [entry, fresh] = taken.try_emplace(key, action->text());
            if (!fresh)
                fault(QStringLiteral("%1: \"%2\" and \"%3\" share the accelerator %4")
                          .arg(where, entry->second, action->text(), QString(key.toUpper())));
        }
        if (action->menu())
            inspectMenu(action->menu(), where + " / " + normalised(action->text()));
    }
}

} // namespace Nirax::Test
