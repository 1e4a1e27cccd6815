# The font of the developer pages (src/engine/gui): a link to the system's own DejaVu Sans (fonts-dejavu-core),
# which an install keeps as a link, so that the game carries no copy of it.
find_file(BRIMVAST_DEVELOPER_FONT DejaVuSans.ttf PATHS /usr/share/fonts/truetype/dejavu REQUIRED)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/assets/fonts)
file(CREATE_LINK ${BRIMVAST_DEVELOPER_FONT} ${CMAKE_BINARY_DIR}/assets/fonts/developer.ttf SYMBOLIC)
