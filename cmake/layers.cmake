# One library a folder of src/, each seeing only its own folder and those of
# the libraries it links, so that a lower layer's include of a higher one's
# header does not compile. src/ itself is on no compile line: each library
# has an include root of its own in the build tree, holding one forwarding
# header for each of its folder's headers.

# _selenarium_include_root(ROOT FOLDER HEADER...): under include/ROOT in the
# build tree, FOLDER/HEADER forwarding to src/FOLDER/HEADER for each HEADER
# (to the folder SELENARIUM_HEADERS_FROM instead, where it is set).
# A stub is written only when it changes, so that a new configure rebuilds
# nothing; those of headers gone are removed.
function(_selenarium_include_root root folder)
  set(dir ${PROJECT_BINARY_DIR}/include/${root}/${folder})
  set(from ${PROJECT_SOURCE_DIR}/src/${folder})
  if(SELENARIUM_HEADERS_FROM)
    set(from ${SELENARIUM_HEADERS_FROM})
  endif()
  set(wanted)
  foreach(header IN LISTS ARGN)
    set(stub ${dir}/${header})
    list(APPEND wanted ${stub})
    set(text "// The include root of ${folder}/: forwards to its header.\n#include \"${from}/${header}\"\n")
    set(old "")
    if(EXISTS ${stub})
      file(READ ${stub} old)
    endif()
    if(NOT old STREQUAL text)
      file(WRITE ${stub} "${text}")
    endif()
  endforeach()
  file(GLOB present ${dir}/*.h)
  foreach(stub IN LISTS present)
    if(NOT stub IN_LIST wanted)
      file(REMOVE ${stub})
    endif()
  endforeach()
endfunction()

# selenarium_library(NAME FOLDER SOURCES... [PUBLIC LIB...] [PRIVATE LIB...] [CORE])
# A static library of src/FOLDER (SOURCES relative to it) whose include root
# holds FOLDER's headers alone. PUBLIC: the libraries its own headers
# include; PRIVATE: those only its sources include. CORE: of the Qt-free
# core, in the extended format's rounding, and part of selenarium_core.
function(selenarium_library name folder)
  cmake_parse_arguments(PARSE_ARGV 2 arg "CORE" "" "SOURCES;PUBLIC;PRIVATE")
  set(dir ${PROJECT_SOURCE_DIR}/src/${folder})
  list(TRANSFORM arg_SOURCES PREPEND ${dir}/)
  add_library(${name} STATIC ${arg_SOURCES})
  file(GLOB headers CONFIGURE_DEPENDS RELATIVE ${dir} ${dir}/*.h)
  _selenarium_include_root(${folder} ${folder} ${headers})
  target_include_directories(${name} PUBLIC ${PROJECT_BINARY_DIR}/include/${folder})
  target_link_libraries(${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
  if(arg_CORE)
    # The lunar arithmetic rounds every product and sum where it is written;
    # a fused multiply-add would change the last bits. PUBLIC: the tests,
    # the benchmarks and the fuzz targets that link the core redo some of
    # that arithmetic themselves and must round as it does.
    target_compile_options(${name} PUBLIC "$<${SELENARIUM_GNU_LIKE}:-ffp-contract=off>")
    if(SELENARIUM_ALIGN_FUNCTIONS)
      target_compile_options(${name} PRIVATE "$<${SELENARIUM_GNU_LIKE}:-falign-functions=64>")
    endif()
    set_property(GLOBAL APPEND PROPERTY SELENARIUM_CORE_LIBRARIES ${name})
  endif()
endfunction()

# selenarium_layer_probe(NAME LIBRARY HEADER [BUILDS])
# The test unit.layers.NAME compiles one line, `#include "HEADER"`, with
# LIBRARY's own include directories, in a target that is never built
# otherwise. It passes when the compiler cannot find HEADER; with BUILDS,
# when the line compiles, which shows that the probe sees what LIBRARY sees.
function(selenarium_layer_probe name library header)
  cmake_parse_arguments(PARSE_ARGV 3 arg "BUILDS" "" "")
  set(source ${PROJECT_BINARY_DIR}/layers/${name}.cpp)
  set(text "#include \"${header}\"\n")
  set(old "")
  if(EXISTS ${source})
    file(READ ${source} old)
  endif()
  if(NOT old STREQUAL text)
    file(WRITE ${source} "${text}")
  endif()
  add_library(layers_${name} OBJECT EXCLUDE_FROM_ALL ${source})
  target_include_directories(layers_${name} PRIVATE
    $<TARGET_PROPERTY:${library},INCLUDE_DIRECTORIES>)
  target_compile_definitions(layers_${name} PRIVATE
    $<TARGET_PROPERTY:${library},COMPILE_DEFINITIONS>)
  add_test(NAME unit.layers.${name}
    COMMAND ${CMAKE_COMMAND} --build ${PROJECT_BINARY_DIR} --target layers_${name})
  string(REGEX REPLACE "([.+])" "\\\\\\1" quoted "${header}")
  if(NOT arg_BUILDS)
    # The one reason it may fail: GCC's and clang's words for a header that
    # is not on the include path.
    set_tests_properties(unit.layers.${name} PROPERTIES PASS_REGULAR_EXPRESSION
      "${quoted}: No such file|'${quoted}' file not found")
  endif()
  # One build of the tree at a time.
  set_tests_properties(unit.layers.${name} PROPERTIES LABELS unit RESOURCE_LOCK build_tree
    TIMEOUT 120)
endfunction()
