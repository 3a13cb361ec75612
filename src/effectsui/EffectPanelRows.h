// What tells one effect panel from another: a table of rows, each a control bound to one field of the effect's
// parameter record, and the panel that builds its controls from such a table and writes through the common frame of
// EffectPanel. GUI thread only.
#pragma once

#include "document/LayerEffects.h"
#include "effectsui/BlendModeBox.h"
#include "effectsui/EffectPanel.h"
#include "gui/ColorWidget.h"
#include "gui/Param.h"
#include "ui_EffectPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSignalBlocker>

#include <cmath>
#include <functional>
#include <span>

namespace Nirax::Document::PanelRows {

/// An entry of a choice row. `context` null keeps the text untranslated.
struct Choice {
    const char* text;
    int value;
};

template <class Params>
struct Row {
    enum class Kind { Number, Choice, Check };

    Kind kind;
    const char* name;
    const char* text; // in the panel's context
    int low = 0, high = 0;
    int Params::*number = nullptr;
    bool Params::*flag = nullptr;
    DataStorage::ColorExchange Params::*colour = nullptr; // a swatch beside a number row
    const char* colourName = nullptr;
    std::span<const Choice> choices = {};
    const char* choiceContext = nullptr; // null: the choices are plain texts
    bool hidden = false;
    const char* labelName = nullptr; // a choice's label, where the form names it
    int columns = 2;                 // the grid columns that a choice's box spans
};

template <class Params>
struct Spec {
    const char* objectName;                     // the form's, and the context of its texts
    DataStorage::ColorExchange Params::*colour; // the swatch beside the blend mode, or null
    const char* colourName;
    bool opacity; // a row for the result combiner's opacity
    std::span<const Row<Params>> rows;
    /// The opacity is written once the row has settled rather than at every step of a drag.
    bool settledOpacity = false;
    /// Whether a change is also told to the workspace's listeners, beside invalidating the effect.
    bool notifies = true;
    /// Default shares the panel's own combiner with the effect, so that a second press finds that very record and
    /// writes nothing; otherwise every press writes a fresh record with a combiner of its own.
    bool sharedDefaults = false;
    /// The form: its window title (in its context), initial size, the group box's name, the least size of the panel
    /// and the least width of the group box.
    const char* title = nullptr;
    /// The group box's title, in the form's context; null where the effect's kind names the panel.
    const char* groupTitle = nullptr;
    int width = 252, height = 240;
    const char* groupName = "groupBox";
    int minimumWidth = 0, minimumHeight = 0;
    int groupMinimumWidth = 220;
    /// The group box sits in a grid "gridLayout" rather than in the vertical box of the shared form.
    bool outerGrid = false;
};

/// A panel over one effect class `Effect`, whose record is `Effect::params`.
template <class Effect>
class Panel final : public EffectPanel {
public:
    using Params = std::remove_cvref_t<decltype(std::declval<Effect&>().params)>;
    using Mode = LayerCombiner::eMode;

    /// `parent` is null when the effect's MakePropertyUI makes the panel.
    Panel(const LayerEffect::DataPointers& context, const Spec<Params>& spec, const Params& defaults,
          std::function<QString()> title, QWidget* parent = nullptr)
        : EffectPanel(context, parent), m_spec(spec), m_defaults(defaults), m_title(std::move(title)) {
        setObjectName(spec.objectName);
        resize(spec.width, spec.height);
        setMinimumSize(spec.minimumWidth, spec.minimumHeight);
        form().groupBox->setObjectName(spec.groupName);
        form().groupBox->setMinimumWidth(spec.groupMinimumWidth);
        if (spec.title)
            setWindowTitle(ownText(spec.title));
        form().groupBox->setTitle(m_title());
        ModesToComboBox(blendModes(), false, true, Mode::Normal);
        if (spec.colour) {
            colorSwatch()->setObjectName(spec.colourName);
        } else {
            // Without a swatch beside it the blend mode takes its column too.
            colorSwatch()->hide();
            grid().removeWidget(form().cbBlendMode);
            grid().addWidget(form().cbBlendMode, 0, 1, 1, 2);
            grid().setColumnStretch(1, 1); // the rows' captions keep their room
        }
        if (spec.outerGrid)
            putGroupInGrid();
        if (spec.opacity) {
            m_opacity = addParam("slOpacity", QString(), 0, 100);
            m_opacity->setUsedDefferedValueChanged(true);
        }
        translateForm();
        for (const Row<Params>& row : spec.rows)
            m_controls.push_back(build(row));
        if (const LayerEffect* effect = shownEffect())
            showEffect(*effect);
        connectControls();
    }

private:
    void putGroupInGrid() {
        QLayout* box = layout();
        const QMargins margins = box->contentsMargins();
        const int spacing = box->spacing();
        box->removeWidget(form().groupBox);
        delete box;
        auto* outer = new QGridLayout(this);
        outer->setObjectName(QStringLiteral("gridLayout"));
        outer->setContentsMargins(margins);
        outer->setSpacing(spacing);
        outer->addWidget(form().groupBox, 0, 0);
    }

    /// Every text of the panel, those of the shared form too, is the panel's own.
    QString ownText(const char* source) const { return QCoreApplication::translate(m_spec.objectName, source); }
    QString hint() const { return ownText("HINT_ComponentCurrentColor"); }

    void translateForm() {
        form().label->setText(ownText("Blend Mode"));
        form().btnDefault->setText(ownText("Default"));
        colorSwatch()->setStatusTip(hint());
        if (m_opacity)
            m_opacity->setText(ownText("Opacity"));
    }

    QWidget* build(const Row<Params>& row) {
        const QString text = ownText(row.text);
        QWidget* control = nullptr;
        switch (row.kind) {
        case Row<Params>::Kind::Number: {
            GUI::Param* param = addParam(row.name, text, row.low, row.high);
            if (row.colour) {
                auto* swatch = new GUI::ColorWidget(form().groupBox);
                swatch->setObjectName(row.colourName);
                swatch->setMinimumSize(40, 20);
                swatch->setCursor(Qt::PointingHandCursor);
                swatch->setStatusTip(hint());
                swatch->setClickMode(GUI::ColorWidget::ClickMode::OpensDialog);
                swatch->setClearable(false);
                grid().removeWidget(param);
                grid().addWidget(param, lastRow(), 0, 1, 2);
                grid().addWidget(swatch, lastRow(), 2);
                m_swatches.push_back(swatch);
            }
            control = param;
            break;
        }
        case Row<Params>::Kind::Choice: {
            auto* label = new QLabel(text, form().groupBox);
            if (row.labelName)
                label->setObjectName(QLatin1String(row.labelName));
            m_choiceLabels.push_back(label);
            auto* box = new QComboBox(form().groupBox);
            box->setObjectName(row.name);
            box->setIconSize({0, 0});
            for (const Choice& choice : row.choices)
                box->addItem(QIcon(),
                             row.choiceContext ? QCoreApplication::translate(row.choiceContext, choice.text)
                                               : QString::fromLatin1(choice.text),
                             choice.value);
            const int at = takeRow();
            grid().addWidget(label, at, 0);
            grid().addWidget(box, at, 1, 1, row.columns);
            label->setVisible(!row.hidden);
            control = box;
            break;
        }
        case Row<Params>::Kind::Check: {
            auto* box = new QCheckBox(text, form().groupBox);
            box->setObjectName(row.name);
            grid().addWidget(box, takeRow(), 0, 1, 3);
            control = box;
            break;
        }
        }
        control->setVisible(!row.hidden);
        return control;
    }

    void retranslate() override {
        if (m_spec.title)
            setWindowTitle(ownText(m_spec.title));
        form().groupBox->setTitle(m_title());
        Retranslate(blendModes());
        translateForm();
        for (GUI::ColorWidget* swatch : m_swatches)
            swatch->setStatusTip(hint());
        std::size_t label = 0;
        for (std::size_t i = 0; i < m_spec.rows.size(); ++i) {
            const Row<Params>& row = m_spec.rows[i];
            const QString text = ownText(row.text);
            switch (row.kind) {
            case Row<Params>::Kind::Number: static_cast<GUI::Param*>(m_controls[i])->setText(text); break;
            case Row<Params>::Kind::Choice: {
                m_choiceLabels[label++]->setText(text);
                auto* box = static_cast<QComboBox*>(m_controls[i]);
                for (int item = 0; item < box->count() && row.choiceContext; ++item)
                    box->setItemText(item, QCoreApplication::translate(row.choiceContext, row.choices[item].text));
                break;
            }
            case Row<Params>::Kind::Check: static_cast<QCheckBox*>(m_controls[i])->setText(text); break;
            }
        }
    }

    static const Params* paramsOf(const LayerEffect* effect) {
        const auto* typed = dynamic_cast<const Effect*>(effect);
        return typed ? &typed->params : nullptr;
    }

    void showEffect(const LayerEffect& effect) override {
        const Params* params = paramsOf(&effect);
        if (!params)
            return;
        const LayerCombiner* combiner = params->combiner.get();
        const int mode = int(combiner ? combiner->Mode() : Mode::Normal);
        // A mode the list leaves out (Pass Through or Dissolve, from a file) shows no mode at all.
        blendModes()->setCurrentIndex(blendModes()->findData(mode, Qt::UserRole));
        if (m_opacity) {
            const float opacity = combiner ? combiner->OpacityCoeff() : 1.0f;
            m_opacity->setValue(int(std::lround(opacity * float(m_opacity->maximum()))));
        }
        if (m_spec.colour)
            colorSwatch()->setColor(params->*m_spec.colour);
        std::size_t swatch = 0;
        for (std::size_t i = 0; i < m_spec.rows.size(); ++i) {
            const Row<Params>& row = m_spec.rows[i];
            switch (row.kind) {
            case Row<Params>::Kind::Number:
                static_cast<GUI::Param*>(m_controls[i])->setValue(params->*row.number);
                if (row.colour)
                    m_swatches[swatch++]->setColor(params->*row.colour);
                break;
            case Row<Params>::Kind::Choice: {
                auto* box = static_cast<QComboBox*>(m_controls[i]);
                box->setCurrentIndex(std::max(box->findData(params->*row.number, Qt::UserRole), 0));
                break;
            }
            case Row<Params>::Kind::Check: static_cast<QCheckBox*>(m_controls[i])->setChecked(params->*row.flag); break;
            }
        }
    }

    bool holdsDefaults(const LayerEffect& effect) const override {
        const Params* params = paramsOf(&effect);
        return m_spec.sharedDefaults && params && *params == m_defaults;
    }

    void writeDefaults(LayerEffect& effect) const override {
        auto* typed = dynamic_cast<Effect*>(&effect);
        if (!typed)
            return;
        // An assignment shares the defaults' combiner; a fresh record brings one of its own.
        typed->params = m_defaults;
        if (!m_spec.sharedDefaults)
            typed->params.combiner = Detail::copyOf(m_defaults.combiner);
    }

    /// The frame of every handler: nothing outside the transaction or without a change, else one write.
    template <class Same, class Write>
    void change(Same same, Write write) {
        if (!editing())
            return;
        const Params* shown = paramsOf(shownEffect());
        if (!shown || same(*shown))
            return;
        auto* effect = dynamic_cast<Effect*>(writableEffect());
        if (!effect)
            return;
        write(effect->params);
        invalidate(m_spec.notifies);
    }

    /// The record's combiner, private to it; a record without one gets one of the default's kind.
    LayerCombiner* writableCombiner(Params& params) const {
        if (!params.combiner)
            params.combiner = Detail::copyOf(m_defaults.combiner);
        return params.combiner.rw();
    }

    void connectControls() {
        connect(blendModes(), &QComboBox::currentIndexChanged, this, [this](int index) {
            if (index < 0)
                return;
            const int mode = blendModes()->itemData(index, Qt::UserRole).toInt();
            change([mode](const Params& p) { return int(p.combiner ? p.combiner->Mode() : Mode::Normal) == mode; },
                   [this, mode](Params& p) { writableCombiner(p)->SetMode(Mode(mode)); });
        });
        if (m_opacity)
            connect(m_opacity, m_spec.settledOpacity ? &GUI::Param::defferedValueChanged : &GUI::Param::valueChanged,
                    this, [this](int value) {
                        const float opacity = std::clamp(float(value) / float(m_opacity->maximum()), 0.0f, 1.0f);
                        change(
                            [opacity](const Params& p) {
                                return (p.combiner ? p.combiner->OpacityCoeff() : 1.0f) == opacity;
                            },
                            [this, opacity](Params& p) { writableCombiner(p)->SetOpacityCoeff(opacity); });
                    });
        if (m_spec.colour)
            connectColour(colorSwatch(), m_spec.colour);
        std::size_t swatch = 0;
        for (std::size_t i = 0; i < m_spec.rows.size(); ++i) {
            const Row<Params>& row = m_spec.rows[i];
            switch (row.kind) {
            case Row<Params>::Kind::Number:
                connect(static_cast<GUI::Param*>(m_controls[i]), &GUI::Param::valueChanged, this,
                        [this, field = row.number](int value) { setNumber(field, value); });
                if (row.colour)
                    connectColour(m_swatches[swatch++], row.colour);
                break;
            case Row<Params>::Kind::Choice: {
                auto* box = static_cast<QComboBox*>(m_controls[i]);
                connect(box, &QComboBox::currentIndexChanged, this, [this, box, field = row.number](int index) {
                    if (index >= 0)
                        setNumber(field, box->itemData(index, Qt::UserRole).toInt());
                });
                break;
            }
            case Row<Params>::Kind::Check:
                connect(static_cast<QCheckBox*>(m_controls[i]), &QCheckBox::stateChanged, this,
                        [this, field = row.flag](int state) {
                            const bool on = state == Qt::Checked;
                            change([=](const Params& p) { return p.*field == on; }, [=](Params& p) { p.*field = on; });
                        });
                break;
            }
        }
    }

    void setNumber(int Params::*field, int value) {
        change([=](const Params& p) { return p.*field == value; }, [=](Params& p) { p.*field = value; });
    }

    void connectColour(GUI::ColorWidget* swatch, DataStorage::ColorExchange Params::*field) {
        connect(swatch, &GUI::ColorWidget::colorChanged, this, [this, field](const DataStorage::ColorExchange& c) {
            change([&](const Params& p) { return (p.*field).IsEqual(c); }, [&](Params& p) { p.*field = c; });
        });
    }

    QGridLayout& grid() const { return *form().gridLayout_2; }

    const Spec<Params>& m_spec;
    Params m_defaults;
    GUI::Param* m_opacity = nullptr;
    std::function<QString()> m_title;
    std::vector<QWidget*> m_controls; // one for each row
    std::vector<QLabel*> m_choiceLabels;
    std::vector<GUI::ColorWidget*> m_swatches;
};

} // namespace Nirax::Document::PanelRows
