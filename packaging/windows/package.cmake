# The Windows packages, from the deployment folder that `cmake --install`
# lays out (the program, the almanac, the DLLs and plugins of
# cmake/windows-runtime.cmake, the licence):
#   selenarium-deploy     that folder, deploy/selenarium-<version>
#   selenarium-zip        the folder as a portable zip
#   selenarium-installer  an NSIS installer (needs makensis, Debian: nsis)

# The names are in packaging/metadata.cmake.

# The folder is laid out once, with every executable and DLL stripped and
# stamped (cmake/reproducible.cmake), and the zip and the installer are made
# from it as it stands: each carries the same final bits. It is laid out
# again only when something it holds is rebuilt.
set(_deployed ${PROJECT_BINARY_DIR}/deploy/selenarium-${PROJECT_VERSION}.laid-out)
add_custom_command(OUTPUT ${_deployed}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${SELENARIUM_DEPLOY_DIR}
  COMMAND ${CMAKE_COMMAND} --install ${PROJECT_BINARY_DIR} --prefix ${SELENARIUM_DEPLOY_DIR} --strip
  COMMAND ${CMAKE_COMMAND} -E touch ${_deployed}
  DEPENDS selenarium selenarium-almanac ${PROJECT_SOURCE_DIR}/LICENSE
          ${PROJECT_SOURCE_DIR}/data/zoneinfo/zone1970.tab ${PROJECT_SOURCE_DIR}/data/zoneinfo/zone.tab
          ${_mingw_dlls} $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets>
          $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin>
  COMMENT "Laying out the deployment folder ${SELENARIUM_DEPLOY_DIR}"
  VERBATIM)
add_custom_target(selenarium-deploy DEPENDS ${_deployed})

add_custom_command(OUTPUT ${SELENARIUM_ZIP}
  COMMAND ${CMAKE_COMMAND} -E rm -f ${SELENARIUM_ZIP}
  COMMAND ${CMAKE_COMMAND} -E tar cf ${SELENARIUM_ZIP} --format=zip selenarium-${PROJECT_VERSION}
  WORKING_DIRECTORY ${PROJECT_BINARY_DIR}/deploy
  DEPENDS ${_deployed}
  COMMENT "Packing ${SELENARIUM_ZIP}"
  VERBATIM)
add_custom_target(selenarium-zip DEPENDS ${SELENARIUM_ZIP})

find_program(SELENARIUM_MAKENSIS makensis)
if(SELENARIUM_MAKENSIS)
  set(_nsis ${PROJECT_BINARY_DIR}/packaging/windows)
  add_custom_command(OUTPUT ${SELENARIUM_INSTALLER}
    COMMAND ${CMAKE_COMMAND} -DDEPLOY_DIR=${SELENARIUM_DEPLOY_DIR} -DOUT_DIR=${_nsis}
      -DTEMPLATE=${CMAKE_CURRENT_LIST_DIR}/selenarium.nsi.in
      -DPROJECT_SOURCE_DIR=${PROJECT_SOURCE_DIR} -DPROJECT_VERSION=${PROJECT_VERSION}
      -DSELENARIUM_INSTALLER=${SELENARIUM_INSTALLER}
      -P ${CMAKE_CURRENT_LIST_DIR}/nsis-script.cmake
    COMMAND ${SELENARIUM_MAKENSIS} -V2 -WX ${_nsis}/selenarium.nsi
    DEPENDS ${_deployed} ${CMAKE_CURRENT_LIST_DIR}/selenarium.nsi.in
            ${CMAKE_CURRENT_LIST_DIR}/nsis-script.cmake
    COMMENT "Making the installer ${SELENARIUM_INSTALLER}"
    VERBATIM)
  add_custom_target(selenarium-installer DEPENDS ${SELENARIUM_INSTALLER})
endif()
