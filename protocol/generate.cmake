# Turns SCHEMA into two headers in OUTPUT: flatc's, and one that adds a Root<> for each table with an identifier.

cmake_path(GET SCHEMA STEM name)
set(scratch ${OUTPUT}/scratch/${name})

execute_process(
    COMMAND ${FLATC} --cpp --cpp-std c++17 --gen-object-api --reflect-names --no-warnings -o ${scratch} ${SCHEMA}
    COMMAND_ERROR_IS_FATAL ANY)
file(COPY_FILE ${scratch}/${name}_generated.h ${OUTPUT}/${name}_generated.h ONLY_IF_DIFFERENT)

file(READ ${SCHEMA} text)
set(header "// Generated from ${name}.fbs.\n#pragma once\n\n#include \"protocol/wire.h\"\n")

string(REGEX MATCHALL "include \"[a-z_]+\\.fbs\"" includes "${text}")
foreach(line IN LISTS includes)
    string(REGEX REPLACE "include \"([a-z_]+).*" "#include \"protocol/\\1.h\"\n" line "${line}")
    string(APPEND header "${line}")
endforeach()
string(APPEND header "#include \"protocol/${name}_generated.h\"\n\nnamespace corvane::protocol {\n")

set(root_pattern "table ([A-Za-z0-9]+) *\\(identifier: *(\"[A-Z0-9]+\")")
string(REGEX MATCHALL "${root_pattern}" roots "${text}")
foreach(root IN LISTS roots)
    string(REGEX MATCH "${root_pattern}" root "${root}")
    string(APPEND header "template <> struct Root<${CMAKE_MATCH_1}> {\n"
        "    static constexpr const char* name = \"${CMAKE_MATCH_1}\";\n"
        "    static constexpr const char* identifier = ${CMAKE_MATCH_2};\n"
        "    static constexpr const char* schema = ${name}Schema;\n};\n")
endforeach()

string(REPLACE "namespace corvane::protocol {\n"
    "namespace corvane::protocol {\ninline constexpr char ${name}Schema[] = R\"fbs(${text})fbs\";\n" header "${header}")
file(WRITE ${scratch}/${name}.h "${header}}\n")
file(COPY_FILE ${scratch}/${name}.h ${OUTPUT}/${name}.h ONLY_IF_DIFFERENT)
