# SPDX-FileCopyrightText: 2026 The Tevalune authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Cross build for 64-bit Windows with Debian's MinGW-w64 (the -posix compilers, whose C++
# library has std::thread), linked statically so that the programs run under Wine or on
# Windows without MinGW's DLLs beside them. Their tests run through wine64.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TEVALUNE_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TEVALUNE_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TEVALUNE_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${TEVALUNE_MINGW_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${TEVALUNE_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

# Debian installs wine64 outside PATH.
find_program(TEVALUNE_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(TEVALUNE_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${TEVALUNE_WINE})
endif()
