# SPDX-License-Identifier: GPL-3.0-or-later
# GoogleTest for the cross build: Debian packages it for Linux only, but ships its source
# (package googletest), which builds for Windows with the rest.
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
