# Every project target calls quilltray_warnings() so the flags really apply.
option(QUILLTRAY_WERROR "Treat warnings as errors" OFF)
# clang-tidy (.clang-tidy) on each file as it compiles: after the first build,
# only the files that changed are checked again.
option(QUILLTRAY_CLANG_TIDY "Run clang-tidy on each file as it is compiled" OFF)

if(QUILLTRAY_CLANG_TIDY)
  find_program(CLANG_TIDY_PROGRAM clang-tidy REQUIRED)
  # Which findings stop the build is .clang-tidy's WarningsAsErrors.
  set(QUILLTRAY_CLANG_TIDY_COMMAND ${CLANG_TIDY_PROGRAM} --quiet)
  # Code generated into the build folder (moc) is not ours to check.
  file(WRITE ${CMAKE_BINARY_DIR}/.clang-tidy "Checks: '-*,bugprone-use-after-move'\n")
endif()

function(quilltray_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wshadow -Wnon-virtual-dtor -Wpedantic)
  if(QUILLTRAY_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  if(QUILLTRAY_CLANG_TIDY)
    set_target_properties(${target} PROPERTIES CXX_CLANG_TIDY "${QUILLTRAY_CLANG_TIDY_COMMAND}")
  endif()
endfunction()
