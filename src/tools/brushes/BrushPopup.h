// The small window in which a brush is set up, made from a table of its settings. The controls act at once; Escape
// brings back the values that it opened with. It deletes itself once it is left. GUI thread only.
#pragma once

#include <QWidget>

#include <functional>
#include <vector>

class QBoxLayout;
class QPushButton;

namespace Nirax {

/// A text of the translation context "Brushes", as QT_TRANSLATE_NOOP3 gives it.
struct BrushText {
    const char* source;
    const char* disambiguation = nullptr;

    QString translated() const;
};

struct BrushSetting {
    enum class Control { Size, Slider, Switch, Choice };
    static constexpr int onRelease = 0;

    Control control;
    BrushText caption;
    BrushText hint;
    std::function<int()> value;
    std::function<void(int)> setValue;

    // Of a size or a slider.
    int minimum = 0;
    int maximum = 100;
    int repeatTime = onRelease; ///< How soon a drag acts, in milliseconds.

    std::vector<BrushText> choices = {}; ///< The value is an index, which each item also holds as its data.
};

class BrushPopup : public QWidget {
    Q_OBJECT

public:
    /// There is a button "Default" if `setDefaults` is given.
    BrushPopup(const std::vector<BrushSetting>& settings, const std::function<void()>& setDefaults, QWidget* parent);

    void showAtPointer();
    void AcceptContextUI(bool accepted);
    void Retranslate();
    /// The tool's values of this moment.
    void showValues();

protected:
    bool event(QEvent* event) override;

private:
    struct Row {
        BrushSetting setting;
        int savedValue;
        std::function<int()> shownValue = {};
        std::function<void(int)> showValue = {};
        std::function<void(const QString& caption, const QString& hint)> showTexts = {};
    };

    void addSize(Row& row, QBoxLayout& layout);
    void addSlider(Row& row, QBoxLayout& layout);
    void addSwitch(Row& row, QBoxLayout& layout);
    void addChoice(Row& row, QBoxLayout& layout);
    std::function<void(int)> setterOf(const Row& row);
    void giveFocusBack();

    std::vector<Row> m_rows;
    QPushButton* m_defaultButton = nullptr;
    bool m_closed = false;
};

} // namespace Nirax
