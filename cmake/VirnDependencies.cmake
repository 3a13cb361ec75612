# Everything that Virn calls. scripts/packages.txt names the Debian packages that provide it.

find_package(Qt6 6.4 REQUIRED COMPONENTS Core Concurrent DBus Gui LinguistTools Network OpenGL OpenGLWidgets PrintSupport Svg Test Widgets Xml)
find_package(Threads REQUIRED)
find_package(ZLIB REQUIRED)
find_package(JPEG REQUIRED)
find_package(Boost REQUIRED)
find_package(Qt6Keychain REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

find_package(PkgConfig REQUIRED)
pkg_check_modules(Highway REQUIRED IMPORTED_TARGET libhwy)
pkg_check_modules(Minizip REQUIRED IMPORTED_TARGET minizip)
pkg_check_modules(Xcb REQUIRED IMPORTED_TARGET xcb)

# Qt Test supplies only input events and signal spies. Its per-folder paths would defeat the precompiled header.
set_target_properties(Qt6::Test PROPERTIES INTERFACE_COMPILE_DEFINITIONS QT_TESTLIB_LIB)
