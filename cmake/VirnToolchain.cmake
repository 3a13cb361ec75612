# Language level, warnings, sanitizers, and the tools that make building quick.

option(VIRN_WERROR "Treat warnings as errors" OFF)
option(VIRN_FUZZ "Link the programs of fuzz/ with libFuzzer; needs clang" OFF)
set(VIRN_SANITIZE "" CACHE STRING "Sanitizers to build with, as for -fsanitize=")

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")
set(CMAKE_CXX_FLAGS_SANITIZED "-O1 -g1 -fno-omit-frame-pointer")

# Results are exact, so a multiplication and an addition are never fused.
add_compile_options(-Wall -Wextra -ffp-contract=off -fno-math-errno -fPIC -fno-semantic-interposition)
if(VIRN_WERROR)
    add_compile_options(-Werror)
endif()
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    add_compile_options(-Wno-restrict) # False alarms inside std::string.
endif()

if(VIRN_SANITIZE)
    add_compile_options(-fsanitize=${VIRN_SANITIZE} -fno-sanitize-recover=all)
    add_link_options(-fsanitize=${VIRN_SANITIZE})
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        add_compile_options(-Wno-tsan -Wno-maybe-uninitialized) # Both are raised by the instrumentation itself.
    endif()
endif()

# A test program may run for ten minutes, and three times that under a sanitizer, which makes the heaviest work (the
# effect on whole photographs, on one thread and on many) several times slower and the machine busier.
set(VIRN_TEST_TIMEOUT 600)
if(VIRN_SANITIZE)
    set(VIRN_TEST_TIMEOUT 1800)
endif()

if(VIRN_SANITIZE MATCHES "address")
    # The web engine, as it closes a page, deletes objects of its own through a pointer to a smaller type: a fault
    # inside it, harmless with the system's allocator. The tests that start the engine skip that one check.
    set(VIRN_WEB_ENGINE_TEST_ENVIRONMENT ASAN_OPTIONS=new_delete_type_mismatch=0)
endif()

if(VIRN_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

find_program(VIRN_CCACHE ccache)
if(VIRN_CCACHE)
    # Relative paths let all checkouts on a machine share one cache, precompiled headers included.
    set(CMAKE_CXX_COMPILER_LAUNCHER env "CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}" CCACHE_NOHASHDIR=1 CCACHE_INODECACHE=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime CCACHE_DEPEND=1 "${VIRN_CCACHE}")
endif()

find_program(VIRN_LLD ld.lld)
if(VIRN_LLD)
    add_link_options(-fuse-ld=lld)
endif()

# moc cannot parse the standard <concepts>, and needs nothing of it: it is told that it has read that header already.
set(CMAKE_AUTOMOC_MOC_OPTIONS -D_GLIBCXX_CONCEPTS)
