# Cross-compiles for 64-bit Windows with Debian's MinGW-w64 (the POSIX-thread variant,
# which std::thread and Qt need); used for Qt itself and for Zyklomat.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(ZYKLOMAT_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${ZYKLOMAT_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ZYKLOMAT_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${ZYKLOMAT_MINGW}-windres)

# Libraries and headers come from the MinGW tree and the folders the caller adds (the
# Windows Qt); programs run during the build (moc, rcc) are the host's.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${ZYKLOMAT_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
