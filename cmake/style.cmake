# The targets "format", "format-check", "lint" and "qmllint".

set(tracked_sources git ls-files -z -- *.cpp *.h)

add_custom_target(format
    COMMAND ${tracked_sources} | xargs -0 clang-format -i
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} VERBATIM)
add_custom_target(format-check
    COMMAND ${tracked_sources} | xargs -0 clang-format --dry-run --Werror
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} VERBATIM)

# Clang cannot read GCC's precompiled headers, so it gets a build folder without them. Clang-tidy 16 is the
# first that reads std::source_location and the ranges of GCC 12's library; it does not know GCC's warning options.
add_custom_target(lint
    COMMAND ${CMAKE_COMMAND} --preset lint
    COMMAND ${CMAKE_COMMAND} --build build/lint
    COMMAND run-clang-tidy-16 -quiet -extra-arg=-Wno-unknown-warning-option -p build/lint
            "^${PROJECT_SOURCE_DIR}/(libs|service|desktop|bench)/"
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} VERBATIM USES_TERMINAL)

# The program loads its pages from one folder, so qmllint reads a copy laid out the same way. The managers are
# registered at run time, out of qmllint's sight, and Qt 6.4 cannot bind a delegate to the ids around it: the
# checks of types, imports and unqualified names would speak only of those.
file(GLOB_RECURSE qml_pages CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/desktop/qml/*.qml)
set(qml_copy ${PROJECT_BINARY_DIR}/qmllint)
foreach(page IN LISTS qml_pages)
    cmake_path(GET page FILENAME name)
    list(APPEND qml_copies ${qml_copy}/${name})
endforeach()
add_custom_target(qmllint
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${qml_copy}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${qml_copy}
    COMMAND ${CMAKE_COMMAND} -E copy ${qml_pages} ${PROJECT_SOURCE_DIR}/desktop/qml/qmldir ${qml_copy}
    COMMAND Qt6::qmllint --type disable --import disable --unqualified disable --deferred-property-id disable
            --unused-imports warning ${qml_copies}
    COMMENT "Checking the pages with qmllint" VERBATIM)
