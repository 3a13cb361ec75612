#include "datastorage/kernels/Dispatch.h"

#include <hwy/targets.h>

#include <cstdlib>
#include <cstring>

namespace Nirax::DataStorage {

bool plainDispatchRequested() {
    static const bool requested = [] {
        const char* value = std::getenv("VIRN_PLAIN");
        return value && std::strcmp(value, "1") == 0;
    }();
    return requested;
}

void prepareDispatch() {
    static const bool prepared = [] {
        if (plainDispatchRequested())
            hwy::SetSupportedTargetsForTest(HWY_BASELINE_SCALAR);
        return true;
    }();
    (void)prepared;
}

} // namespace Nirax::DataStorage
