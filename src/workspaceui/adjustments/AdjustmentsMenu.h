// The menu from which the user picks the kind of a new adjustment layer; each action's data is the type id.
#pragma once

class QMenu;

namespace Nirax::Document {

/// Clears the menu and fills it with the seven kinds, separated after Brightness/Contrast and Hue/Saturation.
void FillAdjustmentsMenu(QMenu& menu);
/// Renews the texts of a menu built by FillAdjustmentsMenu after the language changed.
void RetranslateAdjustmentsMenu(QMenu& menu);

} // namespace Nirax::Document
