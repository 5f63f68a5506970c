# Debian's hardening flags, as dpkg-buildflags gives them to a package build
# with every hardening feature on: a stack protector, checked string and
# memory functions, format checks, and a read-only relocation table resolved
# at start-up. The build type still chooses the optimisation and debug
# information, so those flags are left out, and so is the source folder's
# path map, which would make every checkout's compiler cache its own. A sanitizer build is left alone:
# the sanitizers do the checking there.
option(VT_DEBIAN_BUILD_FLAGS "Build with Debian's hardening flags from dpkg-buildflags" ON)
find_program(VT_DPKG_BUILDFLAGS dpkg-buildflags)
if(VT_DEBIAN_BUILD_FLAGS AND VT_DPKG_BUILDFLAGS AND NOT VT_SANITIZE)
  function(vt_debian_flags kind out)
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all ${VT_DPKG_BUILDFLAGS} --get ${kind}
      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
      OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    list(FILTER flags EXCLUDE REGEX "^-(O.*|g.*|ffile-prefix-map=.*)$")
    set(${out} ${flags} PARENT_SCOPE)
  endfunction()
  vt_debian_flags(CPPFLAGS cpp_flags)
  vt_debian_flags(CXXFLAGS cxx_flags)
  vt_debian_flags(LDFLAGS ld_flags)
  # The checked functions need the optimiser: a build without it only
  # gets a warning on every file.
  add_compile_options(${cxx_flags} "$<$<NOT:$<CONFIG:Debug>>:${cpp_flags}>")
  add_link_options(${ld_flags})
endif()
