// Lets the wheel scroll a panel without changing the controls that pass under the pointer. GUI thread.
#pragma once

class QWidget;

namespace Nirax {

/// The sliders, spin boxes and combo boxes that the panel holds now take the wheel only while they have the focus.
void guardAgainstWheel(QWidget* panel);

} // namespace Nirax
