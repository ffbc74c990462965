# Every target of ours compiles with the same strict warnings; the tree keeps them at zero.
function(tevalune_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
endfunction()
