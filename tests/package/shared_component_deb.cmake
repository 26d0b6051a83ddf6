# The component alone, as a shared library: configured with
# RAMPLET_BUILD_PROGRAM=OFF (Release by default), built, installed, checked
# (only the package; the SONAME; the public API only), packed with
# cpack -G DEB, and the Debian package unpacked and built against.
#   cmake -DSOURCE=<project> -DWORK=<folder> -DSOURCES=<tests/package> -DNM=<nm> -DREADELF=<readelf>
#         [-DCXX_COMPILER=... -DCXX_FLAGS=... -DLINKER_FLAGS=...] -P shared_component_deb.cmake
include(${CMAKE_CURRENT_LIST_DIR}/package_checks.cmake)
file(REMOVE_RECURSE ${WORK})
set(build ${WORK}/build)
set(configure ${CMAKE_COMMAND} -S ${SOURCE} -B ${build} -DBUILD_SHARED_LIBS=ON -DRAMPLET_BUILD_PROGRAM=OFF
    -DRAMPLET_BUILD_TESTS=OFF -DRAMPLET_BUILD_BENCH=OFF "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}"
    "-DCMAKE_SHARED_LINKER_FLAGS=${LINKER_FLAGS}" "-DCMAKE_MODULE_LINKER_FLAGS=${LINKER_FLAGS}")
if(CXX_COMPILER)
  list(APPEND configure -DCMAKE_CXX_COMPILER=${CXX_COMPILER})
endif()
execute_process(COMMAND ${configure} OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
file(STRINGS ${build}/CMakeCache.txt type REGEX "^CMAKE_BUILD_TYPE:")
if(NOT type MATCHES "=Release$")
  message(FATAL_ERROR "the component alone builds as ${type}, not Release")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${build} -j 4 OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
# Nothing but the component was built.
file(GLOB_RECURSE made LIST_DIRECTORIES false ${build}/*)
list(FILTER made INCLUDE REGEX "/(ramplet|[^/]*_link_check)$")
if(made)
  message(FATAL_ERROR "the component alone also built ${made}")
endif()

set(prefix ${WORK}/prefix)
execute_process(COMMAND ${CMAKE_COMMAND} --install ${build} --prefix ${prefix} OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
ramplet_check_installed(${prefix})
file(GLOB library ${prefix}/lib/libRampletWidget.so.*.*.*)
if(NOT library)
  message(FATAL_ERROR "no shared library installed")
endif()
execute_process(COMMAND ${READELF} -d ${library} OUTPUT_VARIABLE dynamic COMMAND_ERROR_IS_FATAL ANY)
if(NOT dynamic MATCHES "Library soname: \\[libRampletWidget\\.so\\.2\\]")
  message(FATAL_ERROR "libRampletWidget's SONAME is not the major version's: ${dynamic}")
endif()
ramplet_check_exports(${library} ${NM})
ramplet_check_consumers(${prefix} ${WORK}/installed ${NM})

# The Debian package: headers, library, CMake files and the plugin, under /usr.
execute_process(COMMAND ${CMAKE_COMMAND} -E chdir ${build} cpack -G DEB OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
file(GLOB deb ${build}/packages/*.deb)
if(NOT deb)
  message(FATAL_ERROR "cpack made no .deb")
endif()
set(root ${WORK}/deb-root)
execute_process(COMMAND dpkg-deb -x ${deb} ${root} COMMAND_ERROR_IS_FATAL ANY)
ramplet_check_installed(${root}/usr)
ramplet_check_consumers(${root}/usr ${WORK}/unpacked ${NM})
message(STATUS "the shared component built, installed, packed and unpacked in ${WORK}")
