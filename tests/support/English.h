// The English texts, for tests that look at what a user reads: many texts in the code are only keys.
#pragma once

namespace Nirax::Test {

/// Installs the English catalogues for the rest of the program's run. Later calls do nothing.
void installEnglish();

} // namespace Nirax::Test
