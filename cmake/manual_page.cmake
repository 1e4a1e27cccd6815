# The manual page of the game, made from its own --help when it is built, with the sections
# that it does not give from assets/brimvast.6.in.
find_program(HELP2MAN help2man REQUIRED)
set(summary "a giant crossword and eight more kinds of word puzzle")
set(BRIMVAST_MANUAL_PAGE ${CMAKE_BINARY_DIR}/man/brimvast.6)
set(extra_sections ${CMAKE_SOURCE_DIR}/assets/brimvast.6.in)
add_custom_command(OUTPUT ${BRIMVAST_MANUAL_PAGE}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
    COMMAND ${HELP2MAN} --no-info --section=6 --version-string=${PROJECT_VERSION} --name=${summary} --include=${extra_sections}
            --output=${BRIMVAST_MANUAL_PAGE} $<TARGET_FILE:brimvast>
    DEPENDS brimvast ${extra_sections}
    COMMENT "Writing the manual page" VERBATIM)
add_custom_target(manual_page ALL DEPENDS ${BRIMVAST_MANUAL_PAGE})
