# Writes data/VCSRevision.txt in every build. The game reads the file when it runs, so a new commit compiles
# nothing. Included, this file declares the target; the target then runs it as a script.
if(NOT CMAKE_SCRIPT_MODE_FILE)
    set(revision_file ${CMAKE_BINARY_DIR}/data/VCSRevision.txt)
    add_custom_target(revision ALL
        COMMAND ${CMAKE_COMMAND} -DSOURCE=${CMAKE_SOURCE_DIR} -DOUTPUT=${revision_file} -P ${CMAKE_CURRENT_LIST_FILE}
        BYPRODUCTS ${revision_file}
        COMMENT "Noting the revision" VERBATIM)
    return()
endif()

# Without git, or outside a checkout of our own, the game shows its revision as unknown.
set(revision "unknown")
if(EXISTS ${SOURCE}/.git)
    execute_process(COMMAND git -C ${SOURCE} rev-parse --short=10 HEAD
        RESULT_VARIABLE failure OUTPUT_VARIABLE hash OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(failure EQUAL 0)
        set(revision "git:${hash}")
    endif()
endif()
file(CONFIGURE OUTPUT ${OUTPUT} CONTENT "${revision}")
