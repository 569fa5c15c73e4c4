# The Windows test programs run through Wine: CTest starts each one through a small
# script in the build folder (wine-start) that gives Wine a prefix of its own there and
# the folders of Qt's and MinGW's libraries.
find_program(ZYKLOMAT_WINE NAMES wine wine64 REQUIRED)
find_program(ZYKLOMAT_WINESERVER NAMES wineserver wineserver64 REQUIRED)
set(ZYKLOMAT_WINEPREFIX ${CMAKE_BINARY_DIR}/wine CACHE PATH "Wine's prefix for the tests")

# Qt's libraries, then the compiler's runtime (libstdc++, libgcc_s, libwinpthread).
set(ordner "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}")
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                    OUTPUT_VARIABLE datei OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${datei}" OR NOT EXISTS "${datei}")
        message(FATAL_ERROR "${CMAKE_CXX_COMPILER} kennt ${dll} nicht")
    endif()
    get_filename_component(datei "${datei}" REALPATH)
    get_filename_component(datei "${datei}" DIRECTORY)
    list(APPEND ordner "${datei}")
endforeach()
list(REMOVE_DUPLICATES ordner)
set(ZYKLOMAT_LAUFZEITORDNER ${ordner} CACHE INTERNAL "Folders of the DLLs the programs load")
# Wine reads the host's root as drive Z:.
list(TRANSFORM ordner PREPEND "Z:")
list(JOIN ordner "\\;" ZYKLOMAT_WINEPATH)

set(start ${CMAKE_BINARY_DIR}/wine-start)
file(CONFIGURE OUTPUT ${start} @ONLY CONTENT [[#!/bin/sh
# Starts a Windows program through Wine with this build folder's prefix, or the one in
# ZYKLOMAT_WINEPREFIX (cmake/wine.cmake).
# No menu entries on this machine's desktop for what an installer adds to the start menu,
# and no Mono or Gecko downloads.
export WINEPREFIX="${ZYKLOMAT_WINEPREFIX:-@ZYKLOMAT_WINEPREFIX@}"
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEPATH="@ZYKLOMAT_WINEPATH@"
export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree,mshtml="
# The first program prepares the prefix; tests running side by side wait for it.
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  mkdir -p "$WINEPREFIX"
  flock "$WINEPREFIX/.einrichten" sh -c \
    '[ -f "$WINEPREFIX/system.reg" ] || { "$0" wineboot --init >/dev/null 2>&1; "$1" -w; }' \
    "@ZYKLOMAT_WINE@" "@ZYKLOMAT_WINESERVER@"
fi
# Wine keeps the host's QT_ variables (QT_QPA_PLATFORM …) from Windows programs and
# passes WINEQT_… on as QT_….
for variable in $(env | sed -n 's/^\(QT_[A-Za-z0-9_]*\)=.*/\1/p'); do
  export "WINE$variable=$(printenv "$variable")"
done
# Qt Test reports to the debugger when no console is attached, as under CTest.
export WINEQT_FORCE_STDERR_LOGGING=1
exec "@ZYKLOMAT_WINE@" "$@"
]])
file(CHMOD ${start} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
     WORLD_READ WORLD_EXECUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${start})
