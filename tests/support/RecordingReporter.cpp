// A crash-report library that only records, in the environment, how it is called.

#include <cstdlib>

extern "C" {

void* BreakpadCreate(const char*) {
    static int reporter;
    return &reporter;
}

void BreakpadSetKeyValue(void*, const char* key, const char* value) {
    setenv(key, value, 1);
}

void BreakpadRelease(void*) {
    setenv("REPORTER_STATE", "released", 1);
}
}
