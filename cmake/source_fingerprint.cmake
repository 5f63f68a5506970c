# source_fingerprint(ROOT OUT): a digest of every source that makes the
# game's course and its data, the game itself and the data generator, in
# `OUT` as 12 hex digits. Two trees with the same fingerprint make the same
# game from the same data.
function(source_fingerprint root out)
  file(GLOB_RECURSE sources RELATIVE ${root}
    ${root}/src/*.cpp ${root}/src/*.h
    ${root}/tools/datagen/*.cpp ${root}/tools/datagen/*.h)
  list(SORT sources)
  set(digests "")
  foreach(source IN LISTS sources)
    file(SHA256 ${root}/${source} digest)
    string(APPEND digests "${source} ${digest}\n")
  endforeach()
  string(SHA256 fingerprint "${digests}")
  string(SUBSTRING ${fingerprint} 0 12 fingerprint)
  set(${out} ${fingerprint} PARENT_SCOPE)
endfunction()
