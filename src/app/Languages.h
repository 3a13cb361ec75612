// The interface languages and the translators that speak them. Owned by the application object; GUI thread only.
#pragma once

#include <QStringList>
#include <QTranslator>

#include <array>

class QComboBox;

namespace Nirax {

class Languages {
public:
    /// Installs the translators in the running application, for this object's lifetime.
    Languages();

    /// Narrows the offer to the codes that a text file lists, if it exists and lists any.
    void readOffer(const QString& fileName);

    /// The offered language that a setting means, which may be in capitals or in an older form; English otherwise.
    QString resolve(const QString& setting) const;

    void load(const QString& code);
    const QString& current() const { return m_current; }

    void fillChooser(QComboBox& chooser) const;

    static bool loadCatalogue(QTranslator& translator, const QString& code, const QString& stem);

private:
    QStringList m_offered;
    QString m_current;
    std::array<QTranslator, 2> m_english; ///< Many source texts are keys, which no language may leave showing.
    QTranslator m_toolkit;
    QTranslator m_framework;
    QTranslator m_product;
};

} // namespace Nirax
