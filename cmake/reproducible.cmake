# Two builds of one version give the same bits. The formats that keep a time
# keep SOURCE_DATE_EPOCH: the Windows executables' and DLLs' headers, which
# the linker and strip stamp (binutils reads the variable), and the file
# times Qt's resource compiler writes into the programs. It is the
# builder's SOURCE_DATE_EPOCH at configure time where one is set, else the
# release date of packaging/metadata.cmake at 00:00 UTC.

include(${PROJECT_SOURCE_DIR}/packaging/metadata.cmake)

# Days from 1970-01-01 to a proleptic Gregorian date (Hinnant's days_from_civil).
function(_selenarium_days_from_civil out year month day)
  if(month LESS_EQUAL 2)
    math(EXPR year "${year} - 1")
  endif()
  math(EXPR era "${year} / 400")
  math(EXPR yoe "${year} - ${era} * 400")
  math(EXPR mp "(${month} + 9) % 12")
  math(EXPR doy "(153 * ${mp} + 2) / 5 + ${day} - 1")
  math(EXPR doe "${yoe} * 365 + ${yoe} / 4 - ${yoe} / 100 + ${doy}")
  math(EXPR days "${era} * 146097 + ${doe} - 719468")
  set(${out} ${days} PARENT_SCOPE)
endfunction()

if(DEFINED ENV{SOURCE_DATE_EPOCH} AND "$ENV{SOURCE_DATE_EPOCH}" MATCHES "^[0-9]+$")
  set(_epoch $ENV{SOURCE_DATE_EPOCH})
elseif(SELENARIUM_RELEASE_DATE MATCHES "^([0-9]+)-0?([0-9]+)-0?([0-9]+)$")
  _selenarium_days_from_civil(_days ${CMAKE_MATCH_1} ${CMAKE_MATCH_2} ${CMAKE_MATCH_3})
  math(EXPR _epoch "${_days} * 86400")
else()
  message(FATAL_ERROR "SELENARIUM_RELEASE_DATE is not YYYY-MM-DD: ${SELENARIUM_RELEASE_DATE}")
endif()
# Not cached: a new release date takes effect at the next configure.
set(SELENARIUM_SOURCE_DATE_EPOCH ${_epoch})

set(_stamped ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${SELENARIUM_SOURCE_DATE_EPOCH})
# The resource compiler and every other rule of the build. A launcher is
# one command line, its words apart by spaces: a list's semicolons would
# part it into commands of the shell.
list(JOIN _stamped " " _launcher)
set_property(GLOBAL PROPERTY RULE_LAUNCH_CUSTOM "${_launcher}")
if(WIN32)
  set(CMAKE_CXX_LINKER_LAUNCHER ${_stamped})
endif()
# strip, which stamps the header again, at `cmake --install --strip`: this
# is the first install rule.
install(CODE "
  if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    set(ENV{SOURCE_DATE_EPOCH} ${SELENARIUM_SOURCE_DATE_EPOCH})
  endif()")
