# Included at configure time: fails when a platform library links anything
# but the platform interface and Qt, so that the desktop's implementations
# never call back into the core (the core calls them, through Platform).
foreach(target quilltray_platform_api quilltray_platform quilltray_platform_fake quilltray_network
    quilltray_session)
  get_target_property(links ${target} LINK_LIBRARIES)
  foreach(link IN LISTS links)
    if(NOT link MATCHES "^(quilltray_platform_api|Qt6::[A-Za-z]+)$")
      message(FATAL_ERROR "${target} links ${link}; a platform library links quilltray_platform_api and Qt only")
    endif()
  endforeach()
endforeach()
