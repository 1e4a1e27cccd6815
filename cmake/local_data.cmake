# Copies the content that ships as it is written into the data folder.
file(GLOB_RECURSE local_files CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/content content/local/*)
foreach(file IN LISTS local_files ITEMS settings.json)
    add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/data/${file}
        COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/content/${file} ${CMAKE_BINARY_DIR}/data/${file}
        DEPENDS ${CMAKE_SOURCE_DIR}/content/${file}
        COMMENT "Copying ${file}")
    list(APPEND local_copies ${CMAKE_BINARY_DIR}/data/${file})
endforeach()
add_custom_target(local_data ALL DEPENDS ${local_copies})
