# Cross-build for 64-bit Windows with Debian's mingw-w64 (g++-mingw-w64-x86-64),
# the programs and tests run under wine. scripts/windows-check shows the use.
#
# The executables are linked statically (-static: libstdc++, libgcc and
# winpthread included), so wine needs no DLL from the cross toolchain.
# The posix thread model gives the full <thread>/<mutex> of libstdc++.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(mingw_triple x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${mingw_triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw_triple}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw_triple}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${mingw_triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

# ctest (and anything else that runs a built program) goes through wine, with
# logging off and a prefix of its own under the build directory unless
# SELENARIUM_WINEPREFIX names another.
set(SELENARIUM_WINEPREFIX "${CMAKE_BINARY_DIR}/wineprefix" CACHE PATH
    "Wine prefix for running the cross-built programs")
find_program(SELENARIUM_WINE wine REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR
    env WINEDEBUG=-all WINEPREFIX=${SELENARIUM_WINEPREFIX} ${SELENARIUM_WINE})

# List the GoogleTest cases when ctest starts rather than after each link:
# that keeps wine out of the build.
set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)
