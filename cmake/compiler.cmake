# How every target is compiled and linked.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# GCC 12 reports overlapping copies inside std::string that are not there.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-restrict)

set(CORVANE_SANITIZE "" CACHE STRING "Sanitizers to build with, as -fsanitize takes them")
if(CORVANE_SANITIZE)
    add_compile_options(-fsanitize=${CORVANE_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${CORVANE_SANITIZE})
    # The headers of Crypto++ use fences, which the thread sanitizer warns that it cannot follow.
    add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-tsan>)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # With these settings, checkouts in different folders share their cached objects.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Every source file below the calling folder.
function(corvane_sources variable)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# Runs moc on the headers below a folder. Unlike AUTOMOC it gives each a file of its own, so a change rebuilds one.
function(corvane_meta_objects target folder)
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${folder}/*.h)
    foreach(header IN LISTS headers)
        file(STRINGS ${header} declares REGEX "Q_OBJECT|Q_GADGET" LIMIT_COUNT 1)
        if(declares)
            cmake_path(GET header STEM name)
            file(RELATIVE_PATH include ${CMAKE_CURRENT_SOURCE_DIR} ${header})
            set(code ${CMAKE_CURRENT_BINARY_DIR}/moc_${name}.cpp)
            add_custom_command(OUTPUT ${code} COMMAND Qt6::moc -f ${include} -o ${code} ${header} DEPENDS ${header})
            target_sources(${target} PRIVATE ${code})
        endif()
    endforeach()
endfunction()

set(CORVANE_STANDARD_HEADERS
    <algorithm> <array> <atomic> <chrono> <condition_variable> <deque> <filesystem> <functional> <future>
    <map> <memory> <mutex> <optional> <set> <span> <string> <thread> <unordered_map> <unordered_set>
    <variant> <vector>)

# Has a program built with a sanitizer tell it what it must know of the libraries built without one; with QT,
# also where Qt hands work between threads.
function(corvane_sanitizer_notes target)
    cmake_parse_arguments(PARSE_ARGV 1 notes QT "" "")
    if(NOT CORVANE_SANITIZE)
        return()
    endif()
    target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests/sanitizers.cpp)
    if(notes_QT AND CORVANE_SANITIZE MATCHES thread)
        target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests/qt_hand_overs.cpp)
        foreach(symbol
                _ZN11QThreadPool5startEP9QRunnablei _ZN11QThreadPool5startESt8functionIFvvEEi
                _ZN11QThreadPool11waitForDoneEi _ZNK20QFutureInterfaceBase6derefTEv
                _ZN11QMetaObject16invokeMethodImplEP7QObjectPN9QtPrivate15QSlotObjectBaseEN2Qt14ConnectionTypeEPv)
            target_link_options(${target} PRIVATE -Wl,--wrap=${symbol})
        endforeach()
    endif()
endfunction()
