# Makes the game's data files and icons in a build tree: the data generator
# draws and writes them, and the library's dat utility packs the glyph sheet
# it draws into the font's datafile. A tree named by DATA_FROM whose data was
# made from the same sources (the same fingerprint) lends its files instead:
# what the generator writes does not depend on how it was compiled, and built
# with the sanitizers it takes minutes.
#   cmake -DSOURCE_ROOT=... -DDATAGEN=... -DDAT=... -DRUN_DIR=... -DFONT_SHEET=...
#         -DICON_DIR=... -DWINDOW_ICON_SOURCE=... -DDATAFILE=... -DSTAMP=...
#         [-DDATA_FROM=other-build-tree] -P game_data.cmake
include(${CMAKE_CURRENT_LIST_DIR}/source_fingerprint.cmake)
source_fingerprint(${SOURCE_ROOT} fingerprint)

# The stamp a tree leaves beside its data, named the same in every tree.
cmake_path(GET STAMP FILENAME stamp_name)

if(DATA_FROM AND EXISTS ${DATA_FROM}/${stamp_name})
  file(READ ${DATA_FROM}/${stamp_name} lent_fingerprint)
  if(lent_fingerprint STREQUAL fingerprint)
    message(STATUS "Taking the game's data from ${DATA_FROM}, made from the same sources")
    file(COPY ${DATA_FROM}/run/gfx ${DATA_FROM}/run/wavs DESTINATION ${RUN_DIR})
    file(COPY ${DATA_FROM}/icons/ DESTINATION ${ICON_DIR})
    file(COPY_FILE ${DATA_FROM}/window_icon.cpp ${WINDOW_ICON_SOURCE})
    # Newer than the generator just built, so the build does not take them
    # again.
    file(GLOB_RECURSE copied ${RUN_DIR}/gfx/* ${RUN_DIR}/wavs/* ${ICON_DIR}/*)
    file(TOUCH_NOCREATE ${copied} ${WINDOW_ICON_SOURCE})
    file(WRITE ${STAMP} ${fingerprint})
    return()
  endif()
  message(STATUS "The data in ${DATA_FROM} was made from other sources: generating it here")
endif()

execute_process(COMMAND ${DATAGEN} ${RUN_DIR} ${FONT_SHEET} ${ICON_DIR} ${WINDOW_ICON_SOURCE}
                COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE ${DATAFILE})
execute_process(COMMAND ${DAT} -a -t FONT -bpp 8 -c0 -s2 ${DATAFILE} ${FONT_SHEET}
                OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
file(WRITE ${STAMP} ${fingerprint})
