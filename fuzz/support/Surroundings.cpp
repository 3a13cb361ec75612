#include "support/Surroundings.h"

#include "datastorage/tiles/TileDataAllocator.h"
#include "support/Display.h"
#include "support/Target.h"

#include <QLoggingCategory>

namespace Nirax::Fuzz {

Surroundings::Surroundings(int& argc, char** argv) {
    constexpr int tileMegabytes = 256;
    Test::openDisplay();
    m_application.emplace(argc, argv);
    QLoggingCategory::setFilterRules("*=false");
    DataStorage::TileDataAllocator::setLimit(tileMegabytes);
}

void insist(bool kept, const char* promise) {
    if (!kept)
        qFatal("Broken promise: %s", promise);
}

} // namespace Nirax::Fuzz
