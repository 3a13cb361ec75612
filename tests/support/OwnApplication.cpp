// Linked by the test programs whose code keeps the user's choices in the store: it belongs to the program's own
// application object, under which those tests then run.
#include "app/NiraxApplication.h"
#include "support/Application.h"

std::unique_ptr<QApplication> Nirax::Test::makeApplication(int& argc, char** argv) {
    return std::make_unique<NiraxApplication>(argc, argv);
}
