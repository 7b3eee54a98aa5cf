# ctest from the top of the clone runs the tests of build/, the tree that
# scripts/test and the "default" preset build, or says how to build them.
if(NOT EXISTS build/CTestTestfile.cmake)
  message(FATAL_ERROR "No tests here: scripts/test, or cmake --preset default && "
    "cmake --build --preset default -j6, builds them in build/; then run "
    "ctest -L TIER here or ctest --test-dir build -L TIER (other trees: ctest --test-dir build-asan ...).")
endif()
# A tree configured without tests keeps the test programs of an earlier
# build, which would pass or fail against code they were not built from.
execute_process(COMMAND grep -qx "BUILD_TESTING:BOOL=ON" build/CMakeCache.txt RESULT_VARIABLE without)
if(without)
  message(FATAL_ERROR "build/ is configured without its tests: cmake --preset default && "
    "cmake --build --preset default -j6 builds them again (scripts/start builds in build-program/).")
endif()
subdirs(build)
