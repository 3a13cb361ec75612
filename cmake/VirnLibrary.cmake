# How a folder of src/ becomes a library, a test program and a benchmark.

include(GoogleTest)

# One precompiled header for each level of the toolkit, shared by all libraries of that level.
function(virn_precompiled_header name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LINK;HEADERS;OPTIONS")
    file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/empty.cpp" CONTENT "")
    add_library(pch_${name} OBJECT EXCLUDE_FROM_ALL "${PROJECT_BINARY_DIR}/empty.cpp")
    target_link_libraries(pch_${name} PRIVATE ${arg_LINK})
    target_compile_options(pch_${name} PRIVATE ${arg_OPTIONS})
    target_precompile_headers(pch_${name} PRIVATE ${arg_HEADERS})
endfunction()

set(core_headers <algorithm> <array> <atomic> <cmath> <functional> <map> <memory> <mutex> <optional> <span> <vector>
    <QCoreApplication> <QDateTime> <QFile> <QHash> <QMap> <QMutex> <QObject> <QString> <QThread> <QVariant>)
set(gui_headers ${core_headers} <QColor> <QImage>)
set(widgets_headers ${gui_headers} <QApplication> <QMouseEvent> <QPainter> <QWidget>)
set(VIRN_TEST_OPTIONS -O1) # Tests are compiled more often than they are run.

virn_precompiled_header(Core LINK Qt6::Core HEADERS ${core_headers})
virn_precompiled_header(Gui LINK Qt6::Gui HEADERS ${gui_headers})
virn_precompiled_header(Widgets LINK Qt6::Widgets HEADERS ${widgets_headers})
virn_precompiled_header(Test LINK Qt6::Widgets Qt6::Test GTest::gtest OPTIONS ${VIRN_TEST_OPTIONS}
    HEADERS ${widgets_headers} <QSignalSpy> <QTest> <gtest/gtest.h>)

add_custom_target(benchmarks)

# Runs moc for a target. CMake repeats that step when a file that it has read changes, but not when a source merely
# appears in a folder: then its time stamp has to go.
function(virn_automoc target)
    set_target_properties(${target} PROPERTIES AUTOMOC ON AUTOGEN_ORIGIN_DEPENDS OFF)
    get_target_property(sources ${target} SOURCES)
    if(NOT sources STREQUAL VIRN_SOURCES_OF_${target})
        set(VIRN_SOURCES_OF_${target} "${sources}" CACHE INTERNAL "")
        file(REMOVE "${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp")
    endif()
endfunction()

# Compiles each form of a target into "ui_<form>.h", the name by which the sources include it wherever the form lies,
# in a build step of its own whose declared output is that header. So a changed form recompiles, in the same build,
# every object that includes it, the tests' too. (CMake's own form step writes the header under the name included but
# declares it under the form's folder; for a form in a subfolder the header it writes is nobody's output, and Ninja,
# having looked at it before the step, keeps the old objects.) The headers share the moc step's include folder, which
# comes first on the include path, and that step waits for them: building <target>_autogen gives every generated
# header.
function(virn_forms target)
    get_target_property(sources ${target} SOURCES)
    list(FILTER sources INCLUDE REGEX "\\.ui$")
    set(folder "${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/include")
    set(headers)
    foreach(form IN LISTS sources)
        cmake_path(ABSOLUTE_PATH form)
        cmake_path(GET form STEM LAST_ONLY stem)
        set(header "${folder}/ui_${stem}.h")
        add_custom_command(OUTPUT "${header}" COMMAND Qt6::uic -o "${header}" "${form}"
            MAIN_DEPENDENCY "${form}" DEPENDS Qt6::uic COMMENT "Compiling form ui_${stem}.h" VERBATIM)
        list(APPEND headers "${header}")
    endforeach()
    if(headers)
        set_source_files_properties(${headers} PROPERTIES SKIP_AUTOGEN ON)
        target_sources(${target} PRIVATE ${headers})
        set_property(TARGET ${target} APPEND PROPERTY AUTOGEN_TARGET_DEPENDS ${headers})
    endif()
endfunction()

# virn_library(<folder> TOOLKIT Core|Gui|Widgets [LINK <libraries>...] [TEST_LINK <libraries>...] [DISPLAY]
#              [TEST_ENVIRONMENT <name=value>...])
#
# Declares the static library <folder> from all sources and forms below the current folder, <folder>_test from
# tests/<folder> and <folder>_bench from bench/<folder>. Sources in tests/<folder>/shared (plain twins, fixtures) go
# into both programs. TEST_LINK names what only those two need. With DISPLAY they get an X server of their own;
# without it they run offscreen. The tests run with the variables of TEST_ENVIRONMENT set.
function(virn_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "DISPLAY" "TOOLKIT" "LINK;TEST_LINK;TEST_ENVIRONMENT")

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp *.h *.ui)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${name} PUBLIC Qt6::${arg_TOOLKIT} ${arg_LINK})
    target_precompile_headers(${name} REUSE_FROM pch_${arg_TOOLKIT})
    virn_forms(${name})
    virn_automoc(${name})

    set(links ${name} ${arg_TEST_LINK} $<IF:$<BOOL:${arg_DISPLAY}>,display_x11,display_offscreen>)
    set(VIRN_TEST_ENVIRONMENT ${arg_TEST_ENVIRONMENT})
    virn_test_program(${name} ${links})
    virn_benchmark_program(${name} ${links})
endfunction()

function(virn_test_program name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/tests/${name}/*.cpp"
        "${PROJECT_SOURCE_DIR}/tests/${name}/*.h")
    if(NOT sources)
        return()
    endif()
    add_executable(${name}_test ${sources})
    target_link_libraries(${name}_test PRIVATE ${ARGN} test_main)
    target_compile_options(${name}_test PRIVATE ${VIRN_TEST_OPTIONS})
    target_precompile_headers(${name}_test REUSE_FROM pch_Test)
    virn_automoc(${name}_test)
    gtest_discover_tests(${name}_test TEST_PREFIX ${name}. NO_PRETTY_VALUES DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
        PROPERTIES LABELS ${name} TIMEOUT ${VIRN_TEST_TIMEOUT} ENVIRONMENT "${VIRN_TEST_ENVIRONMENT}")
endfunction()

function(virn_benchmark_program name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/bench/${name}/*.cpp")
    if(NOT sources)
        return()
    endif()
    file(GLOB_RECURSE shared CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/tests/${name}/shared/*.cpp")
    add_executable(${name}_bench ${sources} ${shared})
    target_link_libraries(${name}_bench PRIVATE ${ARGN} bench_main)
    target_precompile_headers(${name}_bench REUSE_FROM pch_Widgets)
    add_dependencies(benchmarks ${name}_bench)
endfunction()
