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

# selenarium_gtest(TARGET SOURCES... LIBRARIES... [PREFIX P] [OFFSCREEN]
#                  [DEFINITIONS D...] [LABELS L...])
# A GoogleTest program, each of its tests a CTest test named PREFIX + its
# name. LIBRARIES should bring GoogleTest's main or the program's own.
# OFFSCREEN runs it on Qt's offscreen platform with a private runtime
# directory. Sources may include "support/..." from tests/.
function(selenarium_gtest target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "OFFSCREEN" "PREFIX" "SOURCES;LIBRARIES;DEFINITIONS;LABELS")
  add_executable(${target} ${arg_SOURCES})
  target_link_libraries(${target} PRIVATE ${arg_LIBRARIES})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  if(arg_DEFINITIONS)
    target_compile_definitions(${target} PRIVATE ${arg_DEFINITIONS})
  endif()
  set(properties)
  if(arg_OFFSCREEN)
    _selenarium_runtime_dir(runtime)
    set(environment "QT_QPA_PLATFORM=offscreen;XDG_RUNTIME_DIR=${runtime}")
    list(APPEND properties ENVIRONMENT "${environment}")
  endif()
  if(arg_LABELS)
    list(APPEND properties LABELS "${arg_LABELS}")
  endif()
  gtest_discover_tests(${target} TEST_PREFIX "${arg_PREFIX}" NO_PRETTY_VALUES
    PROPERTIES ${properties})
endfunction()

# selenarium_command_test(NAME COMMAND... [TIMEOUT SECONDS] [OFFSCREEN]
#                          [SERVER] [LABELS L...])
# A command that checks the build from outside: a script or a program of
# its own. Exit status 77 means a tool it needs is missing: the test is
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
  if(arg_LABELS)
    set_tests_properties(${name} PROPERTIES LABELS "${arg_LABELS}")
  endif()
  if(arg_SERVER)
    selenarium_server_test(${name})
  endif()
endfunction()

# selenarium_server_test(NAME...): the tests start desktop servers, whose
# timing a loaded machine upsets; the label "server" lets the test command
# run them once more on a failure, and only them.
function(selenarium_server_test)
  foreach(name IN LISTS ARGN)
    set_property(TEST ${name} APPEND PROPERTY LABELS server)
  endforeach()
endfunction()
