# The font of the developer pages (src/engine/gui).
find_file(BRIMVAST_DEVELOPER_FONT DejaVuSans.ttf PATHS /usr/share/fonts/truetype/dejavu REQUIRED)
configure_file(${BRIMVAST_DEVELOPER_FONT} ${CMAKE_BINARY_DIR}/assets/fonts/developer.ttf COPYONLY)
