// Builds the panel that edits a save-options record, chosen by the format that made the record. GUI thread.
#pragma once

#include "formatui/options/SaveOptionsPanel.h"

namespace Nirax::Document::FileFormat {

/// Null when the format has no panel, or the record is not of the format's class.
SaveOptionsPanel* CreateSaveOptionsPanel(eFileType format, const SaveOptionsPtr& options, QWidget* parent = nullptr);

/// The panel of the format that made the record.
SaveOptionsPanel* CreateSaveOptionsPanel(const SaveOptionsPtr& options, QWidget* parent = nullptr);

} // namespace Nirax::Document::FileFormat
