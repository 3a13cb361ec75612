// The base of the panels that edit a save-options record: it ties controls to the record's fields. A panel holds its
// record, so that the record outlives it; the record knows nothing of the panel. GUI thread.
#pragma once

#include "fileformat/FileSaveOptionsBase.h"

#include <QIcon>
#include <QWidget>

#include <functional>

class QCheckBox;
class QSpinBox;

namespace Nirax::Document::FileFormat {

/// The mark of a feature that will be lost.
QIcon warningIcon();

class SaveOptionsPanel : public QWidget {
    Q_OBJECT

signals:
    /// All that the save would now lose, after the user has ticked or unticked a feature.
    void Attention(int lostFeatures);

protected:
    /// Brings the record's lost features up to date.
    explicit SaveOptionsPanel(FileSaveOptionsBase* options);

    /// The box says whether a feature is kept, is disabled when it is not offered, and warns while it is lost.
    /// `changed` runs after the record has been changed, and before Attention().
    void bindFeature(QCheckBox* box, eBaseCaps feature, std::function<void()> changed = {});

    /// The Profile box of a format whose writer always embeds a profile: the picture's own while the box is ticked,
    /// else the standard one of the picture's colour space. The box says which; a picture without a profile of its
    /// own gets the standard one, and its box is ticked and disabled.
    void bindProfile(QCheckBox* box, ColorSpace space);

    // The control shows the field, and the field follows the control from then on.
    void bindFlag(QCheckBox* box, bool& field);
    void bindNumber(QSpinBox* box, unsigned& field);

    /// Such as "RGB 8 (Alpha)".
    QString colorDescription(const char* space, int bits, bool alpha) const;
    /// "Gray", "CMYK", "CIE Lab", or "RGB" for any other space, for colorDescription().
    static const char* colorName(ColorSpace space);

    /// In the context of the form, whose object name it is once the form is set up. These texts are not marked where
    /// they are written: each panel lists those that its form shows.
    QString translated(const char* text) const;

private:
    SaveOptionsPtr m_options;
};

} // namespace Nirax::Document::FileFormat
