// The user's choice between the system's file dialogs and the program's own, which all the maker's programs share.
// Any thread.
#pragma once

namespace Nirax::Document::FileFormat {

/// Unless the user chose otherwise, the program's own dialog.
inline constexpr bool systemFileDialogByDefault = false;

bool usesSystemFileDialog();
void setUsesSystemFileDialog(bool system);

} // namespace Nirax::Document::FileFormat
