cmake_minimum_required(VERSION 3.16)
# What a layer may include. With DIR: no source below DIR includes a Qt GUI
# or widget header (the core, the command line). With SRC (the source tree):
# outside platform/linux/ (where the one factory, createPlatform(), lives
# too), no source includes platform/linux/… or a POSIX, Linux or X header:
# the operating system is reached through the platform's interfaces. The C++
# library's own headers (<cerrno>, <csignal>) stay allowed. With CORE_TESTS
# (the core's tests): none includes platform/linux/…, as they run on the
# recording fake.
set(bad "")

if(DIR)
  file(GLOB_RECURSE files ${DIR}/*.h ${DIR}/*.cpp)
  foreach(f ${files})
    file(STRINGS ${f} lines REGEX "#include[ \t]*[<\"](QtWidgets|QtGui|QWidget|QApplication|QGuiApplication|QIcon|QPixmap|QImage|QMenu|QAction|gui/)")
    if(lines)
      list(APPEND bad "${f}: ${lines}")
    endif()
  endforeach()
  if(bad)
    message(FATAL_ERROR "${DIR} includes GUI headers:\n${bad}")
  endif()
  message("no GUI includes in ${DIR}")
endif()

if(SRC)
  file(GLOB_RECURSE files ${SRC}/*.h ${SRC}/*.cpp)
  foreach(f ${files})
    file(RELATIVE_PATH relative ${SRC} ${f})
    if(relative MATCHES "^platform/linux/")
      continue()
    endif()
    file(STRINGS ${f} lines REGEX "#include[ \t]*(\"platform/linux/|<(unistd|fcntl|dirent|poll|signal|dlfcn|pwd|grp|malloc|termios|spawn|sched|mntent|link)\\.h>|<(sys|xcb|X11)/)")
    if(lines)
      list(APPEND bad "${f}: ${lines}")
    endif()
  endforeach()
  if(bad)
    string(REPLACE ";" "\n" bad "${bad}")
    message(FATAL_ERROR "the system reached outside src/platform/linux:\n${bad}")
  endif()
  message("no system headers outside ${SRC}/platform/linux")
endif()

if(CORE_TESTS)
  file(GLOB_RECURSE files ${CORE_TESTS}/*.h ${CORE_TESTS}/*.cpp)
  foreach(f ${files})
    file(STRINGS ${f} lines REGEX "#include[ \t]*\"platform/linux/")
    if(lines)
      list(APPEND bad "${f}: ${lines}")
    endif()
  endforeach()
  if(bad)
    string(REPLACE ";" "\n" bad "${bad}")
    message(FATAL_ERROR "a test of the core reaches the Linux platform (tests/platform/ is the place for that):\n${bad}")
  endif()
  message("the core's tests in ${CORE_TESTS} use the fake platform")
endif()
