// A crash-report library that only records, in the environment, how it is called.

#include <cstdlib>
#include <cstring>

extern "C" {

// Gives no reporter while REPORTER_CREATE is "null".
void* BreakpadCreate(const char*) {
    static int reporter;
    const char* create = getenv("REPORTER_CREATE");
    return create && std::strcmp(create, "null") == 0 ? nullptr : &reporter;
}

void BreakpadSetKeyValue(void* reporter, const char* key, const char* value) {
    setenv(key, value, 1);
    setenv("REPORTER_KEYED", reporter ? "reporter" : "null", 1);
}

void BreakpadRelease(void*) {
    setenv("REPORTER_STATE", "released", 1);
}
}
