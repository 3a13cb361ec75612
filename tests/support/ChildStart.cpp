// The toolkit starts a child process by cloning itself with the parent's memory shared until the child runs its program
// (CLONE_VM | CLONE_VFORK). The thread sanitizer takes every clone for a fork, and its bookkeeping for the child's side
// then lands in the parent's memory: the parent's thread stops being checked, and its next new thread ends the
// program ("starting new threads after multi-threaded fork"). Such a child runs no instrumented code of ours before
// its program replaces it, so here it is started past that bookkeeping; every other clone is the sanitizer's.

#include <cstdarg>

#include <dlfcn.h>
#include <sched.h>
#include <sys/types.h>

namespace {

using Clone = int (*)(int (*)(void*), void*, int, void*, ...);

Clone cLibraryClone() {
    static const auto clone = reinterpret_cast<Clone>(dlsym(dlopen("libc.so.6", RTLD_NOW | RTLD_NOLOAD), "clone"));
    return clone;
}

Clone sanitizerClone() {
    static const auto clone = reinterpret_cast<Clone>(dlsym(RTLD_NEXT, "clone"));
    return clone;
}

} // namespace

extern "C" int clone(int (*function)(void*), void* stack, int flags, void* argument, ...) {
    va_list rest;
    va_start(rest, argument);
    auto* parentTid = va_arg(rest, pid_t*);
    void* tls = va_arg(rest, void*);
    auto* childTid = va_arg(rest, pid_t*);
    va_end(rest);
    const Clone start = (flags & CLONE_VM) && !(flags & CLONE_THREAD) ? cLibraryClone() : sanitizerClone();
    return start(function, stack, flags, argument, parentTid, tls, childTid);
}
