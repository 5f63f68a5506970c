# vt_unity_batches(TARGET): TARGET's own sources compile in batches of
# eight, each batch one object: GoogleTest's headers cost seconds in every
# object that includes them, more than most tests themselves. CMake's own
# unity build names each source by its absolute path, so its batches differ
# from clone to clone and a fresh clone misses the compiler cache on every
# one; these batches name their sources from the project's folder.
set(VT_UNITY_BATCH_SIZE 8)

function(vt_add_unity_batch target number content)
  set(file ${CMAKE_CURRENT_BINARY_DIR}/${target}_batch_${number}.cpp)
  file(GENERATE OUTPUT ${file} CONTENT "${content}")
  target_sources(${target} PRIVATE ${file})
endfunction()

function(vt_unity_batches target)
  get_target_property(sources ${target} SOURCES)
  set(batch "")
  set(in_batch 0)
  set(number 0)
  foreach(source IN LISTS sources)
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} OUTPUT_VARIABLE path)
    cmake_path(IS_PREFIX PROJECT_BINARY_DIR "${path}" generated)
    if(generated OR NOT path MATCHES "\\.cpp$")
      continue()
    endif()
    cmake_path(RELATIVE_PATH path BASE_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE relative)
    # Kept in the target's list, compiled only through its batch.
    set_source_files_properties(${path} PROPERTIES HEADER_FILE_ONLY ON)
    string(APPEND batch "#include \"${relative}\"\n")
    math(EXPR in_batch "${in_batch} + 1")
    if(in_batch EQUAL VT_UNITY_BATCH_SIZE)
      vt_add_unity_batch(${target} ${number} "${batch}")
      math(EXPR number "${number} + 1")
      set(batch "")
      set(in_batch 0)
    endif()
  endforeach()
  if(in_batch GREATER 0)
    vt_add_unity_batch(${target} ${number} "${batch}")
  endif()
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
endfunction()
