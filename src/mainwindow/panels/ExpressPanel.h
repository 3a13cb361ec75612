// The simple view of the settings: copies of the five main controls of a VirnUI, which keeps the values and reports
// the changes. GUI thread.
#pragma once

#include <QWidget>

#include <vector>

class NiraxParam;
class QCheckBox;
class VirnUI;

namespace Nirax {

class ExpressPanel : public QWidget {
    Q_OBJECT

public:
    explicit ExpressPanel(QWidget* parent = nullptr);

    /// Once, with a panel that lives as long as this one.
    void mirror(const VirnUI& settings);

    /// After the originals have been translated.
    void copyTexts();

    /// After the originals were shown a record, which they do without a signal.
    void copyValues();

private:
    template <class Control>
    struct Pair {
        Control* original;
        Control* copy;
    };

    void addCopyOf(NiraxParam* original);

    std::vector<Pair<NiraxParam>> m_numbers;
    Pair<QCheckBox> m_invert{};
};

} // namespace Nirax
