# SPDX-FileCopyrightText: 2026 The Tevalune authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Every target of ours compiles with the same strict warnings; the tree keeps them at zero.
# The test builds make them errors, so that a new one cannot slip in unseen.
option(TEVALUNE_WERROR "Treat compiler warnings in our own targets as errors" OFF)

function(tevalune_warnings target)
  if(MSVC)
    target_compile_options(${target} PRIVATE /W4)
    if(TEVALUNE_WERROR)
      target_compile_options(${target} PRIVATE /WX)
    endif()
  else()
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
    if(TEVALUNE_WERROR)
      target_compile_options(${target} PRIVATE -Werror)
    endif()
  endif()
endfunction()
