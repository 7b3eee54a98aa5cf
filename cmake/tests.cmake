# One function for each kind of test.

find_package(GTest REQUIRED)
include(GoogleTest)

# A private runtime directory for Qt, as it asks, in the current build folder.
function(_selenarium_runtime_dir out)
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/xdg-runtime)
  file(MAKE_DIRECTORY ${dir})
  file(CHMOD ${dir} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
  set(${out} ${dir} PARENT_SCOPE)
endfunction()

# selenarium_gtest(TARGET PREFIX P SOURCES... LIBRARIES... [OFFSCREEN]
#                  [DEFINITIONS D...] [LABELS L...])
# A GoogleTest program, each of its tests a CTest test named P + its name
# ("unit." + "Julian.Dates") and labelled with P's word ("unit") and LABELS,
# so that `ctest -L unit` runs one tier. LIBRARIES should bring GoogleTest's
# main or the program's own. OFFSCREEN runs it on Qt's offscreen platform
# with a private runtime directory. Sources may include "support/..." from
# tests/.
function(selenarium_gtest target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "OFFSCREEN" "PREFIX" "SOURCES;LIBRARIES;DEFINITIONS;LABELS")
  if(NOT arg_PREFIX MATCHES "^([a-z]+)\\.$")
    message(FATAL_ERROR "selenarium_gtest(${target}): PREFIX is a word and a dot (\"unit.\")")
  endif()
  set(labels ${CMAKE_MATCH_1} ${arg_LABELS})
  list(REMOVE_DUPLICATES labels)
  add_executable(${target} ${arg_SOURCES})
  target_link_libraries(${target} PRIVATE ${arg_LIBRARIES})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  if(arg_DEFINITIONS)
    target_compile_definitions(${target} PRIVATE ${arg_DEFINITIONS})
  endif()
  set(environment)
  if(arg_OFFSCREEN)
    _selenarium_runtime_dir(runtime)
    set(environment "QT_QPA_PLATFORM=offscreen;XDG_RUNTIME_DIR=${runtime}")
  endif()
  gtest_discover_tests(${target} TEST_PREFIX "${arg_PREFIX}" NO_PRETTY_VALUES)
  # The discovered tests' properties would pass through a generated script
  # that splits every list (an environment of two variables, two labels), so
  # they are set by a script of our own, read after the discovered tests: it
  # takes their names from the file that adds them.
  set(tests_file "${CMAKE_CURRENT_BINARY_DIR}/${target}[1]_tests.cmake")
  set(properties_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_properties.cmake")
  file(WRITE "${properties_file}" "
if(EXISTS [==[${tests_file}]==])
  file(STRINGS [==[${tests_file}]==] added REGEX \"^add_test\\\\(\\\\[=\\\\[\")
  set(names)
  foreach(line IN LISTS added)
    string(REGEX REPLACE \"^add_test\\\\(\\\\[=\\\\[([^]]*)\\\\]=\\\\].*\" \"\\\\1\" name \"\${line}\")
    list(APPEND names \"\${name}\")
  endforeach()
  if(names)
    set_tests_properties(\${names} PROPERTIES LABELS [==[${labels}]==])
    if(NOT [==[${environment}]==] STREQUAL \"\")
      set_tests_properties(\${names} PROPERTIES ENVIRONMENT [==[${environment}]==])
    endif()
  endif()
endif()
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${properties_file}")
endfunction()

# selenarium_command_test(NAME COMMAND... [TIMEOUT SECONDS] [OFFSCREEN]
#                          [SERVER] [LABELS L...])
# A command that checks the build from outside: a script or a program of
# its own. NAME is TIER.WHAT ("almanac.outputs"); the test is labelled TIER
# and LABELS. Exit status 77 means a tool it needs is missing: the test is
# skipped, not failed. SERVER marks a test that starts desktop servers (X,
# a compositor, a window manager, D-Bus); see selenarium_server_test.
function(selenarium_command_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "OFFSCREEN;SERVER" "TIMEOUT" "COMMAND;LABELS")
  add_test(NAME ${name} COMMAND ${arg_COMMAND})
  set_tests_properties(${name} PROPERTIES SKIP_RETURN_CODE 77)
  if(arg_TIMEOUT)
    set_tests_properties(${name} PROPERTIES TIMEOUT ${arg_TIMEOUT})
  endif()
  if(arg_OFFSCREEN)
    _selenarium_runtime_dir(runtime)
    set_tests_properties(${name} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;XDG_RUNTIME_DIR=${runtime}")
  endif()
  selenarium_test_labels(${name} ${arg_LABELS})
  if(arg_SERVER)
    selenarium_server_test(${name})
  endif()
endfunction()

# selenarium_test_labels(NAME [LABELS...]): labels a test added with add_test
# (those the cross-build runs under wine) as the functions above label theirs:
# its tier, the word before the first dot of its name, and LABELS.
function(selenarium_test_labels name)
  if(NOT name MATCHES "^([a-z]+)\\.")
    message(FATAL_ERROR "test ${name}: the name begins with its tier and a dot (\"unit.\")")
  endif()
  set(labels ${CMAKE_MATCH_1} ${ARGN})
  list(REMOVE_DUPLICATES labels)
  set_property(TEST ${name} APPEND PROPERTY LABELS ${labels})
endfunction()

# selenarium_server_test(NAME...): the tests start desktop servers, whose
# timing a loaded machine upsets; the label "server" lets the test command
# run them once more on a failure, and only them.
function(selenarium_server_test)
  foreach(name IN LISTS ARGN)
    set_property(TEST ${name} APPEND PROPERTY LABELS server)
  endforeach()
endfunction()
