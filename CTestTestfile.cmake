# ctest from the top of the clone runs the tests of build/, the tree that
# scripts/test and the "default" preset build, or says where they are.
if(EXISTS build/CTestTestfile.cmake)
  subdirs(build)
else()
  message(FATAL_ERROR "No tests here: scripts/test, or cmake --preset default && "
    "cmake --build --preset default -j6, builds them in build/; then run "
    "ctest -L TIER here or ctest --test-dir build -L TIER (other trees: ctest --test-dir build-asan ...).")
endif()
