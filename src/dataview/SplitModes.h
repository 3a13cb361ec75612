// The vocabulary of an image window's one or two panes.
#pragma once

#include <QtGlobal>

namespace Nirax::DataView {

enum eSplitMode {
    SplitSingle,     ///< Only the master pane.
    SplitTabbed,     ///< One pane at a time, chosen by a tab.
    SplitDivided,    ///< One continuous view, cut by a movable divider.
    SplitSideBySide, ///< Two halves that show the same part of their images.
};

enum eSplitIndex { SplitIndexMaster, SplitIndexSlave, SplitIndexNone };

enum eSplitDirection {
    SplitHorizontal, ///< The panes lie beside each other.
    SplitVertical,   ///< The panes are stacked.
};

/// A set of panes, with bit i for pane i.
enum ePaneMask { MasterPane = 1, SlavePane = 2, BothPanes = 3 };

inline constexpr eSplitIndex splitIndices[] = {SplitIndexMaster, SplitIndexSlave};

/// The panes' own titles, by index: untranslated keys of the context "ImageWindow", which the window translates
/// again at each switch of language.
inline constexpr const char* paneTitleKeys[] = {QT_TRANSLATE_NOOP("ImageWindow", "After"),
                                                QT_TRANSLATE_NOOP("ImageWindow", "Before")};

constexpr ePaneMask OnlyPane(eSplitIndex index) {
    return index == SplitIndexMaster ? MasterPane : SlavePane;
}

constexpr bool HasPane(int mask, eSplitIndex index) {
    return mask >> index & 1;
}

constexpr eSplitIndex OtherPane(eSplitIndex index) {
    return index == SplitIndexMaster ? SplitIndexSlave : SplitIndexMaster;
}

constexpr bool ShowsTwoPanes(eSplitMode mode) {
    return mode > SplitTabbed;
}

/// The gap between two panes, in pixels.
inline constexpr int splitterWidth = 3;

} // namespace Nirax::DataView
