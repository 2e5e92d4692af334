# A Windows build needs programs that run on the build machine: the data tool, and the stand-ins that
# its tests talk to. They come from a nested build of this same tree.
include(ExternalProject)

set(KAVRO_HOST_TOOLS ${CMAKE_BINARY_DIR}/host-tools/bin)
set(KAVRO_DATA_TOOL ${KAVRO_HOST_TOOLS}/kavro-data)

ExternalProject_Add(host_tools
    SOURCE_DIR ${PROJECT_SOURCE_DIR}
    BINARY_DIR ${CMAKE_BINARY_DIR}/host-tools
    CMAKE_ARGS -DKAVRO_TOOLS_ONLY=ON -DKAVRO_DEVELOPMENT=${KAVRO_DEVELOPMENT}
               -DCMAKE_RUNTIME_OUTPUT_DIRECTORY=${KAVRO_HOST_TOOLS}
    BUILD_ALWAYS ON
    BUILD_BYPRODUCTS ${KAVRO_DATA_TOOL}
    INSTALL_COMMAND "")

# kavro_data(<output> <command> [arguments...] [DEPENDS files...]) runs "kavro-data <command> <output> <arguments>".
function(kavro_data output command)
    cmake_parse_arguments(PARSE_ARGV 2 ARG "" "" DEPENDS)
    add_custom_command(OUTPUT ${output}
        COMMAND ${KAVRO_DATA_TOOL} ${command} ${output} ${ARG_UNPARSED_ARGUMENTS}
        DEPENDS host_tools ${KAVRO_DATA_TOOL} ${ARG_DEPENDS}
        VERBATIM)
endfunction()
