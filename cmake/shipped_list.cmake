# Writes data/shipped.txt, the list of every file that the game reads at run time, which the game checks at
# launch. Included, this file declares the target; the target then runs it as a script, after everything that
# makes those files.
if(NOT CMAKE_SCRIPT_MODE_FILE)
    set(list_file ${CMAKE_BINARY_DIR}/data/shipped.txt)
    add_custom_target(shipped_list
        COMMAND ${CMAKE_COMMAND} -DROOT=${CMAKE_BINARY_DIR} -DOUTPUT=${list_file} -P ${CMAKE_CURRENT_LIST_FILE}
        BYPRODUCTS ${list_file}
        COMMENT "Listing the shipped files" VERBATIM)
    return()
endif()

file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${ROOT} ${ROOT}/assets/* ${ROOT}/data/*)
list(REMOVE_ITEM files data/shipped.txt)
list(SORT files)
list(JOIN files "\n" lines)
file(CONFIGURE OUTPUT ${OUTPUT} CONTENT "${lines}\n")
