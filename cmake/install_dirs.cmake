# Where an install puts the game: the usual GNUInstallDirs folders, and the data folder under the prefix. A
# distribution that keeps games apart sets, say, -DCMAKE_INSTALL_BINDIR=games
# -DBRIMVAST_INSTALL_DATADIR=share/games/brimvast.
if(NOT DEFINED CMAKE_INSTALL_DOCDIR)
    set(CMAKE_INSTALL_DOCDIR share/doc/brimvast CACHE PATH "Documentation (share/doc/brimvast)")
endif()
include(GNUInstallDirs)
# A string, not a path, so that a relative folder given on the command line stays relative to the prefix.
set(BRIMVAST_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/brimvast
    CACHE STRING "The installed game's pictures, sounds and puzzles (DATADIR/brimvast)")
if(IS_ABSOLUTE ${BRIMVAST_INSTALL_DATADIR})
    set(full_data_dir ${BRIMVAST_INSTALL_DATADIR})
else()
    set(full_data_dir ${CMAKE_INSTALL_PREFIX}/${BRIMVAST_INSTALL_DATADIR})
endif()
# The program finds its data by this path from its own folder, so that the installed tree can move, into a
# DESTDIR for one.
file(RELATIVE_PATH BRIMVAST_DATA_FROM_PROGRAM ${CMAKE_INSTALL_FULL_BINDIR} ${full_data_dir})
