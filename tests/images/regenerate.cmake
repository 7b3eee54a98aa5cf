# Runs the generator into a scratch directory and compares every file it
# writes, byte for byte, with the committed copy; a committed picture the
# generator no longer writes fails too.
#   cmake -DGENERATOR=... -DOUT_DIR=... -DREF_DIR=... -P regenerate.cmake
file(REMOVE_RECURSE "${OUT_DIR}")
file(MAKE_DIRECTORY "${OUT_DIR}")
# EMULATOR runs a cross-built generator (a list, such as env ... wine).
execute_process(COMMAND ${EMULATOR} "${GENERATOR}" "${OUT_DIR}" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the generator failed: ${rc}")
endif()

file(GLOB_RECURSE generated RELATIVE "${OUT_DIR}" "${OUT_DIR}/*")
file(GLOB_RECURSE committed RELATIVE "${REF_DIR}" "${REF_DIR}/*.bmp" "${REF_DIR}/*.png" "${REF_DIR}/*.ico")
list(SORT generated)
set(failures 0)
foreach(f IN LISTS generated)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${OUT_DIR}/${f}" "${REF_DIR}/${f}"
                  RESULT_VARIABLE differ OUTPUT_QUIET ERROR_QUIET)
  if(differ)
    message(SEND_ERROR "${f}: differs from the committed file (or is not committed)")
    math(EXPR failures "${failures} + 1")
  endif()
endforeach()
foreach(f IN LISTS committed)
  if(NOT EXISTS "${OUT_DIR}/${f}")
    message(SEND_ERROR "${f}: committed but no longer generated")
    math(EXPR failures "${failures} + 1")
  endif()
endforeach()
list(LENGTH generated n)
if(failures)
  message(FATAL_ERROR "${failures} of ${n} pictures out of date: rebuild selenarium-imagegen and run it on images/")
endif()
message(STATUS "${n} pictures identical to the committed ones")
