// Where the windows of a test or benchmark program appear. The DISPLAY option of virn_library() picks the kind.
#pragma once

namespace Nirax::Test {

/// Prepares the environment for the application object. An X server started here ends with the process.
void openDisplay();

} // namespace Nirax::Test
