cmake_minimum_required(VERSION 3.16)
# What a layer may include. With DIR: no source below DIR includes a Qt GUI
# or widget header (the core, the command line). With SRC (the source tree):
# outside platform/linux/ (where the one factory, createPlatform(), lives
# too), no source includes platform/linux/… or a POSIX, Linux or X header:
# the operating system is reached through the platform's interfaces. The C++
# library's own headers (<cerrno>, <csignal>) stay allowed. With CORE_TESTS
# (the core's tests): none includes platform/linux/…, as they run on the
# recording fake.
# Fails with `problem` when a source below `folder` (outside `skipped`, a
# path below it as a regular expression) has an #include line matching
# `pattern`; else says `fine`.
function(forbid_includes folder skipped pattern problem fine)
  set(bad "")
  file(GLOB_RECURSE files ${folder}/*.h ${folder}/*.cpp)
  foreach(f ${files})
    file(RELATIVE_PATH relative ${folder} ${f})
    if(skipped AND relative MATCHES "${skipped}")
      continue()
    endif()
    file(STRINGS ${f} lines REGEX "#include[ \t]*${pattern}")
    if(lines)
      list(APPEND bad "${f}: ${lines}")
    endif()
  endforeach()
  if(bad)
    string(REPLACE ";" "\n" bad "${bad}")
    message(FATAL_ERROR "${problem}:\n${bad}")
  endif()
  message("${fine}")
endfunction()

if(DIR)
  forbid_includes(${DIR} ""
    "[<\"](QtWidgets|QtGui|QWidget|QApplication|QGuiApplication|QIcon|QPixmap|QImage|QMenu|QAction|gui/)"
    "${DIR} includes GUI headers" "no GUI includes in ${DIR}")
endif()

if(SRC)
  forbid_includes(${SRC} "^platform/linux/"
    "(\"platform/linux/|<(unistd|fcntl|dirent|poll|signal|dlfcn|pwd|grp|malloc|termios|spawn|sched|mntent|link)\\.h>|<(sys|xcb|X11)/)"
    "the system reached outside src/platform/linux" "no system headers outside ${SRC}/platform/linux")
endif()

if(CORE_TESTS)
  forbid_includes(${CORE_TESTS} "" "\"platform/linux/"
    "a test of the core reaches the Linux platform (tests/platform/ is the place for that)"
    "the core's tests in ${CORE_TESTS} use the fake platform")
endif()
