# Included at configure time: fails when a platform library links anything
# but the platform interface, the file primitives (quilltray_platform_files),
# Qt and the system's own libraries (the X server's, for the hotkey's grab),
# so that the desktop's implementations never call back into the core (the
# core calls them, through Platform).
foreach(target quilltray_platform_api quilltray_platform quilltray_platform_files quilltray_platform_fake
    quilltray_network quilltray_session)
  get_target_property(links ${target} LINK_LIBRARIES)
  foreach(link IN LISTS links)
    if(NOT link MATCHES "^(quilltray_platform_api|quilltray_platform_files|Qt6::[A-Za-z]+|PkgConfig::XCB|\\$<LINK_ONLY:PkgConfig::XCB>)$")
      message(FATAL_ERROR "${target} links ${link}; a platform library links quilltray_platform_api, the file primitives, Qt and the system's libraries only")
    endif()
  endforeach()
endforeach()
