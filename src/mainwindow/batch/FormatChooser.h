// A list of the writable formats, above the options panel of the chosen one. GUI thread.
#pragma once

#include "fileformat/FileFormatManager.h"

#include <QPointer>
#include <QWidget>

class QComboBox;
class QLayout;

namespace Nirax {

class FormatChooser : public QObject {
    Q_OBJECT

public:
    /// Fills the list and the place for the panel, which both outlive it, as the registry does.
    FormatChooser(const Document::FileFormat::FileFormatManager& formats, QComboBox* list, QLayout* panelPlace);
    ~FormatChooser() override;

    QString extension() const;
    void setExtension(const QString& extension);

    /// Makes what the panel shows the format's stored options, with which any registry saves from now on.
    void storeOptions();

private:
    void dropPanel();

    const Document::FileFormat::FileFormatManager& m_formats;
    QComboBox* m_list;
    QLayout* m_panelPlace;
    Document::FileFormat::SaveOptionsPtr m_options;
    QPointer<QWidget> m_panel;
};

} // namespace Nirax
