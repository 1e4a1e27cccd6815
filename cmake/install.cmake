# Everything that the game reads at run time, and the list of it.
include(cmake/shipped_list.cmake)
add_dependencies(shipped_list assets sounds revision local_data)
if(TARGET content)
    add_dependencies(shipped_list content)
endif()
add_custom_target(shipped_files)
add_dependencies(shipped_files shipped_list)

# The game finds these relative to its own program file.
install(TARGETS brimvast DESTINATION bin)
install(DIRECTORY ${CMAKE_BINARY_DIR}/assets ${CMAKE_BINARY_DIR}/data DESTINATION share/brimvast)
install(FILES assets/brimvast.desktop DESTINATION share/applications)
install(FILES ${CMAKE_BINARY_DIR}/assets/images/icon.png
        DESTINATION share/icons/hicolor/256x256/apps RENAME brimvast.png)
install(FILES NOTICE.md DESTINATION share/doc/brimvast)
