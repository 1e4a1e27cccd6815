# Copies the content that ships as it is written into the data folder.
file(GLOB_RECURSE local_files CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/content content/local/*)
foreach(file IN LISTS local_files ITEMS settings.json)
    add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/data/${file}
        COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/content/${file} ${CMAKE_BINARY_DIR}/data/${file}
        DEPENDS ${CMAKE_SOURCE_DIR}/content/${file}
        COMMENT "Copying ${file}")
    list(APPEND local_copies ${CMAKE_BINARY_DIR}/data/${file})
endforeach()

# The icons of the sample cross-promotion catalogue.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
file(GLOB icons CONFIGURE_DEPENDS assets/more_games/*.svg)
foreach(icon IN LISTS icons)
    get_filename_component(name ${icon} NAME_WE)
    set(folder ${CMAKE_BINARY_DIR}/data/local/more_games)
    add_custom_command(OUTPUT ${folder}/${name}.png
        COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
        COMMAND ${RSVG_CONVERT} --output ${folder}/${name}.png ${icon}
        DEPENDS ${icon}
        COMMENT "Drawing the icon ${name}")
    list(APPEND local_copies ${folder}/${name}.png)
endforeach()

add_custom_target(local_data ALL DEPENDS ${local_copies})
