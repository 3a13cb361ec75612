// Looks at what a user reads in a window after a change of language: texts left in English, raw keys, texts wider
// than their widget and accelerators that clash inside one form or menu. GUI thread only.
#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QMenu;
class QTranslator;
class QWidget;

namespace Nirax::Test {

/// The made-up language in which every text of the code is bracketed, spelt in other letters and 40 % longer.
inline constexpr char pseudoLanguage[] = "pseudo";

/// What counts as a fault in one language, read from the catalogue sources.
struct TextRules {
    QString language;
    QSet<QString> english;    ///< Every English text, as normalised() makes it.
    QSet<QString> keys;       ///< Sources that stand for a text, such as HINT_CropTool.
    QSet<QString> sameInBoth; ///< Texts that the language writes as English does.
};

/// Null when the language has no catalogue sources.
std::unique_ptr<TextRules> textRules(const QString& language);

/// The pseudo catalogue of the code as it is now, made by scripts/check-translations; empty when it cannot be made.
std::unique_ptr<QTranslator> pseudoCatalogue(QString& failure);

/// For programs without the application object: translators that speak the language over English, to be installed
/// in this order. Empty, with the failure, when the language's catalogues cannot be had.
std::vector<std::unique_ptr<QTranslator>> languageCatalogues(const QString& language, QString& failure);

/// A language's catalogues, installed while it lives; `failure()` says why when they cannot be had.
class InstalledLanguage {
public:
    explicit InstalledLanguage(const QString& language);
    ~InstalledLanguage();
    InstalledLanguage(const InstalledLanguage&) = delete;
    InstalledLanguage& operator=(const InstalledLanguage&) = delete;

    bool installed() const { return !m_translators.empty(); }
    const QString& failure() const { return m_failure; }

private:
    QString m_failure;
    std::vector<std::unique_ptr<QTranslator>> m_translators;
};

/// A text as it is compared: no accelerator marks, tags, ellipsis, colon or outer blanks.
QString normalised(const QString& text);

class TextInspection {
public:
    explicit TextInspection(const TextRules& rules) : m_rules(rules) {}

    /// Every visible widget of the window, each page of its tab widgets in turn.
    void inspect(QWidget* window, const QString& where);
    /// The menu and its submenus.
    void inspectMenu(const QMenu* menu, const QString& where);

    const QStringList& faults() const { return m_faults; }

private:
    void inspectShown(QWidget* window, const QString& where);
    void inspectText(const QString& text, const QString& where);
    void inspectWidth(const QWidget* widget, const QString& where);
    void inspectAccelerators(const QWidget* window, const QString& where);
    void fault(const QString& text);

    const TextRules& m_rules;
    QStringList m_faults;
    QSet<QString> m_seen;
};

} // namespace Nirax::Test
