# Writes the game's version as replays name it: the project's version, when
# it has one, and a fingerprint of every source that makes the game's course,
# the game itself and the data generator whose pictures the hit test reads.
# A replay is played only by a game whose version is the same.
#   cmake -DSOURCE_ROOT=... -DOUTPUT=... [-DPROJECT_VERSION=...] -P game_version.cmake
include(${CMAKE_CURRENT_LIST_DIR}/source_fingerprint.cmake)
source_fingerprint(${SOURCE_ROOT} fingerprint)
set(version "build ${fingerprint}")
if(PROJECT_VERSION)
  set(version "${PROJECT_VERSION} ${version}")
endif()
set(contents "#include \"game/game_version.h\"\n\nconst char* const game_version = \"${version}\";\n")
# Left alone when it would not change, so nothing is rebuilt for nothing.
if(EXISTS ${OUTPUT})
  file(READ ${OUTPUT} old_contents)
endif()
if(NOT old_contents STREQUAL contents)
  file(WRITE ${OUTPUT} "${contents}")
endif()
