#include "Display.h"

#include <cstdlib>

void Nirax::Test::openDisplay() {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
}
