# Every project target calls quilltray_warnings() so the flags really apply.
option(QUILLTRAY_WERROR "Treat warnings as errors" OFF)

function(quilltray_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wshadow -Wnon-virtual-dtor -Wpedantic)
  if(QUILLTRAY_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
