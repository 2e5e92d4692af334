# The build lays its files out in two pristine trees, which the tests copy from:
#   stage/product   what a workshop installs
#   stage/demo      what the demo adds to it
# and then brings "dist" (the product, also as a zip) or "demo" (both) up to date.
set(KAVRO_PRODUCT ${CMAKE_BINARY_DIR}/stage/product)
set(KAVRO_DEMO ${CMAKE_BINARY_DIR}/stage/demo)
file(MAKE_DIRECTORY ${KAVRO_PRODUCT} ${KAVRO_DEMO})

# Everything that writes into the two trees is made a dependency of this target.
add_custom_target(stage)

# kavro_stage(<target> <generated files...>)
function(kavro_stage target)
    add_custom_target(${target} DEPENDS ${ARGN})
    add_dependencies(stage ${target})
endfunction()

# kavro_copy(<output> <source file>)
function(kavro_copy output source)
    add_custom_command(OUTPUT ${output} COMMAND ${CMAKE_COMMAND} -E copy ${source} ${output} DEPENDS ${source} VERBATIM)
endfunction()

if(KAVRO_DEVELOPMENT)
    add_custom_target(installation ALL
        COMMAND ${CMAKE_COMMAND} "-DTREES=${KAVRO_PRODUCT};${KAVRO_DEMO}" -DFOLDER=${CMAKE_BINARY_DIR}/demo
                -P ${CMAKE_CURRENT_LIST_DIR}/UpdateDemo.cmake
        VERBATIM)
else()
    add_custom_target(installation ALL
        COMMAND ${CMAKE_COMMAND} -E rm -rf dist
        COMMAND ${CMAKE_COMMAND} -E copy_directory ${KAVRO_PRODUCT} dist
        COMMAND ${CMAKE_COMMAND} -E chdir dist ${CMAKE_COMMAND} -E tar cf ../Kavro-${PROJECT_VERSION}.zip --format=zip
                Kavro.exe Config
        WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
        VERBATIM)
endif()
add_dependencies(installation stage)
