# The Windows program as Windows sees it, under wine; included by
# CMakeLists.txt when building for Windows.

set(_wm_delete ${PROJECT_SOURCE_DIR}/tests/smoke/wm_delete.cpp)

# The installer installs, starts and uninstalls, leaving nothing.
add_test(NAME packaging.windows_installer
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/windows_installer_check.sh ${SELENARIUM_INSTALLER}
    ${SELENARIUM_DEPLOY_DIR} ${PROJECT_VERSION} ${_wm_delete} ${CMAKE_CURRENT_BINARY_DIR}/installer)
set_tests_properties(packaging.windows_installer PROPERTIES TIMEOUT 300 ${_skip})
selenarium_server_test(packaging.windows_installer)

# The icon and the version information in the real executable.
add_test(NAME packaging.windows_exe_resource
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/windres_check.sh
    ${PROJECT_BINARY_DIR}/packaging/windows/selenarium.rc ${PROJECT_SOURCE_DIR}/images/selenarium.ico
    ${PROJECT_VERSION} ${CMAKE_CURRENT_BINARY_DIR}/windres-exe $<TARGET_FILE:selenarium>)

# The deployment folder: what the program needs, nothing else, the program
# with its translations and Qt's; the zip and the installer carry its very
# files, stamped with the build's time, not the clock's.
add_test(NAME packaging.windows_deployment
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/windows_deploy_check.sh ${SELENARIUM_DEPLOY_DIR} ${SELENARIUM_ZIP}
    ${PROJECT_SOURCE_DIR}/translations ${SELENARIUM_QT_TRANSLATIONS} ${SELENARIUM_INSTALLER}
    ${SELENARIUM_SOURCE_DATE_EPOCH} ${PROJECT_BINARY_DIR} ${CMAKE_COMMAND})
set_tests_properties(packaging.windows_deployment PROPERTIES ${_skip}
  ENVIRONMENT WINEPREFIX=${SELENARIUM_WINEPREFIX})

foreach(_test packaging.windows_installer packaging.windows_exe_resource packaging.windows_deployment)
  selenarium_test_labels(${_test})
endforeach()
