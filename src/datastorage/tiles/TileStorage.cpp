#include "datastorage/tiles/TileStorage.h"

#include <cstdlib>

namespace Nirax::DataStorage {

TileStorage& TileStorage::instance() {
    static TileStorage& storage = []() -> TileStorage& {
        RemoveStaleSwapFiles();
        TileStorage& made = *new TileStorage;
        // Only the name goes; the open file serves whoever still runs.
        std::atexit([] { QFile::remove(instance().swap.path()); });
        return made;
    }();
    return storage;
}

} // namespace Nirax::DataStorage
