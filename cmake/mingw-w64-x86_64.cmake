# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-compiling for 64-bit Windows with Debian's MinGW-w64, posix thread model (std::thread
# and std::mutex, which Qt needs). Used both to build Qt for Windows and to build Trivane with it.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(TRIVANE_MINGW_TRIPLET x86_64-w64-mingw32)

set(CMAKE_C_COMPILER ${TRIVANE_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TRIVANE_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${TRIVANE_MINGW_TRIPLET}-windres)
set(CMAKE_AR ${TRIVANE_MINGW_TRIPLET}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${TRIVANE_MINGW_TRIPLET}-gcc-ranlib-posix CACHE FILEPATH "")

# Headers and libraries only from the MinGW tree (and the Qt prefix the caller adds); programs
# such as moc, rcc and lrelease from the build machine.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${TRIVANE_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
