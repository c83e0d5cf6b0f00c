# The targets "format", "format-check" and "lint".

set(tracked_sources git ls-files -z -- *.cpp *.h)

add_custom_target(format
    COMMAND ${tracked_sources} | xargs -0 clang-format -i
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} VERBATIM)
add_custom_target(format-check
    COMMAND ${tracked_sources} | xargs -0 clang-format --dry-run --Werror
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} VERBATIM)

# Clang cannot read GCC's precompiled headers, so it gets a build folder without them.
add_custom_target(lint
    COMMAND ${CMAKE_COMMAND} --preset lint
    COMMAND ${CMAKE_COMMAND} --build build/lint
    COMMAND run-clang-tidy -quiet -p build/lint "^${PROJECT_SOURCE_DIR}/(libs|service|desktop|bench)/"
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} VERBATIM USES_TERMINAL)
