# Installs the build into a fresh prefix inside the build tree, checks that
# only the package went there, then configures and builds an example as an
# outside project against that prefix alone.
#   cmake -DBUILD=<build> -DEXAMPLE=<examples/qt> -DWORK=<folder> [-DTOOLCHAIN=<file>]
#         [-DCXX_COMPILER=... -DCXX_FLAGS=... -DLINKER_FLAGS=...] -P install_and_build_example.cmake
foreach(name BUILD EXAMPLE WORK)
  if(NOT DEFINED ${name})
    message(FATAL_ERROR "${name} is not set")
  endif()
endforeach()
set(prefix ${WORK}/prefix)
file(REMOVE_RECURSE ${WORK})

execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${prefix}
                OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)

include(${CMAKE_CURRENT_LIST_DIR}/package_checks.cmake)
ramplet_check_installed(${prefix})

# Only the prefix: CMake's package registry and the project's sources are
# out of reach, so the example finds what was installed or nothing.
set(configure ${CMAKE_COMMAND} -S ${EXAMPLE} -B ${WORK}/example -DCMAKE_PREFIX_PATH=${prefix}
    -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF -DCMAKE_BUILD_TYPE=Release)
# The compiler and flags the package was built with (a sanitizer's, say).
if(CXX_COMPILER)
  list(APPEND configure -DCMAKE_CXX_COMPILER=${CXX_COMPILER})
endif()
list(APPEND configure "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}" "-DCMAKE_EXE_LINKER_FLAGS=${LINKER_FLAGS}")
if(DEFINED TOOLCHAIN)
  # A cross toolchain looks for packages under its own root only; the
  # package's folder is named instead.
  list(APPEND configure -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN} -DRamplet_DIR=${prefix}/lib/cmake/Ramplet)
endif()
execute_process(COMMAND ${configure} OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK}/example -j 4 OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
message(STATUS "installed into ${prefix}; the example built in ${WORK}/example")
