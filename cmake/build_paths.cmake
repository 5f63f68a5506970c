# vt_build_paths(TARGET NAME VALUE [NAME VALUE...]): the paths of this build
# that TARGET's code reads as build_paths::NAME (declared in
# tests/support/build_paths.h), defined in a small source generated for it.
# The paths differ from clone to clone: on the compile commands they would
# make every object of the target miss the compiler cache in a fresh clone,
# where now only this one source does.
function(vt_build_paths target)
  set(source "#include \"build_paths.h\"\n\nnamespace build_paths {\n\n")
  set(pairs ${ARGN})
  while(pairs)
    list(POP_FRONT pairs name value)
    string(APPEND source "const char* const ${name} = \"${value}\";\n")
  endwhile()
  string(APPEND source "\n} // namespace build_paths\n")
  set(file ${CMAKE_CURRENT_BINARY_DIR}/${target}_build_paths.cpp)
  file(GENERATE OUTPUT ${file} CONTENT "${source}")
  target_sources(${target} PRIVATE ${file})
  set_source_files_properties(${file} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
endfunction()
