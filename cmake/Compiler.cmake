# Language level, warnings and run-time checks, the same for every target.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

function(kavro_cxx_options)
    add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:${ARGN}>")
endfunction()

# Designated initializers that leave the other fields at their defaults are house style.
kavro_cxx_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)

if(WIN32)
    add_compile_definitions(UNICODE _UNICODE NOMINMAX WIN32_LEAN_AND_MEAN _WIN32_WINNT=0x0601)
    # No time stamp: the same sources make the same program file, so that the one the tests ran can be
    # checked against the one that is shipped.
    add_link_options(-static -Wl,--no-insert-timestamp)
endif()

if(NOT KAVRO_CHECKED)
    kavro_cxx_options(-O2)
    add_link_options(-s)
elseif(WIN32)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    kavro_cxx_options(-O1 -fstack-protector-strong -fsanitize=undefined -fno-sanitize=vptr
                      -fsanitize-undefined-trap-on-error)
    add_link_options(-fstack-protector-strong)
else()
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    kavro_cxx_options(-O1 -g1 -fsanitize=address,undefined -fno-sanitize-recover=all)
    add_link_options(-fsanitize=address,undefined)
endif()

set(KAVRO_FUZZING OFF)
if(KAVRO_CHECKED AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    set(KAVRO_FUZZING ON)
endif()

set(ZLIB_USE_STATIC_LIBS ON)
find_package(ZLIB REQUIRED)
find_package(Threads REQUIRED)
