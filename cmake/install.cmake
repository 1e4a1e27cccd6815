# Everything that the game reads at run time, and the list of it.
include(cmake/shipped_list.cmake)
add_dependencies(shipped_list assets sounds revision local_data)
if(TARGET content)
    add_dependencies(shipped_list content)
endif()
add_custom_target(shipped_files)
add_dependencies(shipped_files shipped_list)
include(cmake/manual_page.cmake)

# The folders are those of cmake/install_dirs.cmake; the program finds its data from its own folder.
install(TARGETS brimvast DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_BINARY_DIR}/assets ${CMAKE_BINARY_DIR}/data DESTINATION ${BRIMVAST_INSTALL_DATADIR})
install(FILES assets/brimvast.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES assets/com.lumbrel.zevk.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_BINARY_DIR}/assets/images/icon.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps RENAME brimvast.png)
install(FILES ${BRIMVAST_MANUAL_PAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES LICENSE NOTICE.md DESTINATION ${CMAKE_INSTALL_DOCDIR})

# Each package's own statement of the terms of what the game ships or compiles in from it (NOTICE.md).
set(third_party fonts-dosis fonts-noto-color-emoji lomiri-wallpapers-16.04 musescore-general-soundfont-small
    fortunes libimgui-dev libcli11-dev nlohmann-json3-dev libglm-dev libutfcpp-dev)
foreach(package IN LISTS third_party)
    set(terms /usr/share/doc/${package}/copyright)
    if(EXISTS ${terms})
        install(FILES ${terms} DESTINATION ${CMAKE_INSTALL_DOCDIR}/third-party RENAME ${package})
    else()
        message(WARNING "No ${terms}: an install will lack the terms of ${package}, which NOTICE.md names")
    endif()
endforeach()
