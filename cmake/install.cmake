# Installation and packaging rules: the two programs, the desktop entry, the
# icons, the AppStream metadata, the almanac's manual page, the Windows
# resource and the Debian package. Every version number comes from project().

include(GNUInstallDirs)
# A Windows program keeps its DLLs and plugins in its own folder.
if(WIN32)
  set(SELENARIUM_INSTALL_BINDIR .)
else()
  set(SELENARIUM_INSTALL_BINDIR ${CMAKE_INSTALL_BINDIR})
endif()

include(${PROJECT_SOURCE_DIR}/packaging/metadata.cmake)

set(_packaging ${PROJECT_SOURCE_DIR}/packaging)
set(_generated ${PROJECT_BINARY_DIR}/packaging)

configure_file(${_packaging}/selenarium.desktop.in
               ${_generated}/${SELENARIUM_APP_ID}.desktop @ONLY)
configure_file(${_packaging}/selenarium.metainfo.xml.in
               ${_generated}/${SELENARIUM_APP_ID}.metainfo.xml @ONLY)
configure_file(${_packaging}/windows/selenarium.rc.in
               ${_generated}/windows/selenarium.rc @ONLY)

# Debian compresses manual pages; so do we, without a time stamp, so that the
# package is the same from one build to the next.
if(UNIX)
  find_program(SELENARIUM_GZIP gzip)
endif()
set(_manpages)
foreach(page selenarium-almanac selenarium)
  configure_file(${_packaging}/${page}.1.in ${_generated}/${page}.1 @ONLY)
  if(SELENARIUM_GZIP)
    add_custom_command(OUTPUT ${_generated}/${page}.1.gz
      COMMAND ${SELENARIUM_GZIP} -9nc ${_generated}/${page}.1 > ${_generated}/${page}.1.gz
      DEPENDS ${_generated}/${page}.1
      VERBATIM)
    list(APPEND _manpages ${_generated}/${page}.1.gz)
  else()
    list(APPEND _manpages ${_generated}/${page}.1)
  endif()
endforeach()
if(SELENARIUM_GZIP)
  add_custom_target(selenarium-manpages ALL DEPENDS ${_manpages})
endif()

install(TARGETS selenarium-almanac RUNTIME DESTINATION ${SELENARIUM_INSTALL_BINDIR})
if(NOT TARGET selenarium)
  list(FILTER _manpages INCLUDE REGEX "selenarium-almanac")
endif()
if(UNIX)
  install(FILES ${_manpages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()

if(TARGET selenarium)
  target_compile_definitions(selenarium_shell PRIVATE SELENARIUM_APP_ID="${SELENARIUM_APP_ID}")
  install(TARGETS selenarium RUNTIME DESTINATION ${SELENARIUM_INSTALL_BINDIR})
endif()

# The freedesktop.org files: menu entry, software-centre metadata, icons.
if(TARGET selenarium AND UNIX AND NOT APPLE)
  install(FILES ${_generated}/${SELENARIUM_APP_ID}.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${_generated}/${SELENARIUM_APP_ID}.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  # Named by the application's id, which the desktop entry, the metainfo and
  # the notifications name.
  foreach(size 16 24 32 48 64 128 256)
    install(FILES ${PROJECT_SOURCE_DIR}/images/icons/${size}x${size}/selenarium.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${SELENARIUM_APP_ID}.png)
  endforeach()
endif()

# The icon and the version in the executable, for Explorer and the task bar.
if(TARGET selenarium AND WIN32)
  enable_language(RC)
  target_sources(selenarium PRIVATE ${_generated}/windows/selenarium.rc)
  include(${PROJECT_SOURCE_DIR}/cmake/windows-runtime.cmake)
endif()

# The licence, and the source and licence of the maps' coastlines.
file(READ ${PROJECT_SOURCE_DIR}/LICENSE _licence)
file(READ ${_packaging}/copyright-maps.txt _map_data)
file(WRITE ${_generated}/copyright "${_licence}${_map_data}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/LICENSE ${_packaging}/copyright-maps.txt)
if(WIN32)
  install(FILES ${_generated}/copyright DESTINATION . RENAME LICENSE.txt)
  # The zones' principal places, which tzdata gives on Linux.
  install(FILES ${PROJECT_SOURCE_DIR}/data/zoneinfo/zone1970.tab
                ${PROJECT_SOURCE_DIR}/data/zoneinfo/zone.tab DESTINATION zoneinfo)
else()
  install(FILES ${_generated}/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/selenarium)
  # A native package's own changelog, compressed as Debian keeps it.
  if(SELENARIUM_GZIP)
    add_custom_command(OUTPUT ${_generated}/changelog.gz
      COMMAND ${SELENARIUM_GZIP} -9nc ${_packaging}/changelog > ${_generated}/changelog.gz
      DEPENDS ${_packaging}/changelog
      VERBATIM)
    add_custom_target(selenarium-changelog ALL DEPENDS ${_generated}/changelog.gz)
    install(FILES ${_generated}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/selenarium)
  endif()
endif()
if(TARGET selenarium AND WIN32)
  include(${_packaging}/windows/package.cmake)
endif()

include(${_packaging}/cpack.cmake)
