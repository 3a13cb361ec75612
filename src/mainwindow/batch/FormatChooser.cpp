#include "mainwindow/batch/FormatChooser.h"

#include "formatui/options/SaveOptionsPanels.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLayout>

namespace Nirax {
using namespace Document::FileFormat;

FormatChooser::FormatChooser(const FileFormatManager& formats, QComboBox* list, QLayout* panelPlace)
    : m_formats(formats), m_list(list), m_panelPlace(panelPlace) {
    for (const auto& format : formats.Formats()) {
        if (format->BaseCaps().testFlag(eBaseCaps::Save))
            list->addItem(QCoreApplication::translate("FileFormat", format->SupportedExtensions()),
                          QString::fromUtf8(format->Extension()));
    }
    list->model()->sort(0);
    connect(list, &QComboBox::currentIndexChanged, this, &FormatChooser::storeOptions);
    storeOptions();
}

FormatChooser::~FormatChooser() {
    dropPanel();
}

QString FormatChooser::extension() const {
    return m_list->currentData().toString();
}

void FormatChooser::setExtension(const QString& extension) {
    m_list->setCurrentIndex(std::max(m_list->findData(extension), 0));
}

/// A record stores its options when it goes, and a new one starts from them.
void FormatChooser::storeOptions() {
    dropPanel();
    const FileFormatBase* format = m_formats.GetCodec(extension(), FileFormatManager::eAction::Save, 1, true);

    // Some picture of the batch may have any feature that the format can store.
    m_options = format->CreateSaveOptions(ColorSpace::RGB, ChannelType::UInt8, {1, 1}, format->BaseCaps(), {});
    m_panel = CreateSaveOptionsPanel(m_options);
    if (m_panel)
        m_panelPlace->addWidget(m_panel);
}

/// The panel holds the record, so it goes first.
void FormatChooser::dropPanel() {
    delete m_panel;
    m_options = {};
}

} // namespace Nirax
