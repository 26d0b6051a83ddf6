# The Win32 component alone, as a DLL: cross-configured with
# RAMPLET_BUILD_PROGRAM=OFF, built, installed, its export table checked
# (the public API only), and the Win32 example built against its import
# library.
#   cmake -DSOURCE=<project> -DWORK=<folder> -DTOOLCHAIN=<file> -DOBJDUMP=<objdump>
#         -DEXAMPLE=<examples/win32> -P shared_control_dll.cmake
include(${CMAKE_CURRENT_LIST_DIR}/package_checks.cmake)
file(REMOVE_RECURSE ${WORK})
set(build ${WORK}/build)
execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${build} -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN}
                        -DBUILD_SHARED_LIBS=ON -DRAMPLET_BUILD_PROGRAM=OFF -DRAMPLET_BUILD_TESTS=OFF
                        -DRAMPLET_BUILD_BENCH=OFF
                OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_COMMAND} --build ${build} -j 4 OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
set(prefix ${WORK}/prefix)
execute_process(COMMAND ${CMAKE_COMMAND} --install ${build} --prefix ${prefix} OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
ramplet_check_installed(${prefix})
foreach(needed bin/RampletControl.dll lib/libRampletControl.dll.a)
  if(NOT EXISTS ${prefix}/${needed})
    message(FATAL_ERROR "not installed: ${needed}")
  endif()
endforeach()

# The export table names Ramplet_Register and nothing else.
execute_process(COMMAND ${OBJDUMP} -p ${prefix}/bin/RampletControl.dll OUTPUT_VARIABLE headers COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCH "\\[Ordinal/Name Pointer\\] Table[^\n]*\n(([ \t]+\\[[ 0-9]+\\][^\n]*\n)*)" table "${headers}")
string(REGEX MATCHALL "\\][ \t]+[^ \t\n]+" names "${CMAKE_MATCH_1}")
list(TRANSFORM names REPLACE "^\\][ \t]+" "")
if(NOT names STREQUAL "Ramplet_Register")
  message(FATAL_ERROR "RampletControl.dll exports: ${names}")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -S ${EXAMPLE} -B ${WORK}/example -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN}
                        -DRamplet_DIR=${prefix}/lib/cmake/Ramplet -DCMAKE_BUILD_TYPE=Release
                OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK}/example -j 4 OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${OBJDUMP} -p ${WORK}/example/ramplet_win32_example.exe OUTPUT_VARIABLE imports
                COMMAND_ERROR_IS_FATAL ANY)
if(NOT imports MATCHES "DLL Name: RampletControl\\.dll")
  message(FATAL_ERROR "the example does not import RampletControl.dll")
endif()
message(STATUS "RampletControl.dll built, installed and linked in ${WORK}")
