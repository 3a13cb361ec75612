// The effects menu: one action per layer effect, its type id as data, in a fixed order with separators. GUI thread
// only.
#pragma once

class QMenu;

namespace Nirax::Document::EffectsMenu {

/// Clears the menu and adds the ten effects.
void Fill(QMenu* menu);
/// Renames the effect actions in the current language; separators and other actions are left alone.
void Retranslate(QMenu* menu);

} // namespace Nirax::Document::EffectsMenu
