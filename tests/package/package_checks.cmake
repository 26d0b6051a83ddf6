# What the package tests check of an installed package, a Debian package's
# contents, and the programs outside projects make from them.

# The public header, one library (static, or shared with its links), the
# package files and the Designer plugin: nothing else.
function(ramplet_check_installed prefix)
  file(GLOB_RECURSE installed RELATIVE ${prefix} ${prefix}/*)
  foreach(file IN LISTS installed)
    if(NOT file MATCHES "^include/ramplet/ramplet_(widget|control)\\.h$"
       AND NOT file MATCHES "^lib/libRamplet(Widget|Control)\\.a$"
       AND NOT file MATCHES "^lib/libRampletWidget\\.so(\\.[0-9]+)*$"
       AND NOT file MATCHES "^bin/RampletControl\\.dll$"
       AND NOT file MATCHES "^lib/libRampletControl\\.dll\\.a$"
       AND NOT file MATCHES "^lib/qt6/plugins/designer/libramplet_designer\\.so$"
       AND NOT file MATCHES "^lib/cmake/Ramplet/Ramplet(Config|ConfigVersion|Targets|Targets-[a-z]+)\\.cmake$")
      message(FATAL_ERROR "installed, but not part of the package: ${file}")
    endif()
  endforeach()
  foreach(needed include/ramplet lib/cmake/Ramplet/RampletConfig.cmake lib/cmake/Ramplet/RampletConfigVersion.cmake)
    if(NOT EXISTS ${prefix}/${needed})
      message(FATAL_ERROR "not installed: ${needed}")
    endif()
  endforeach()
endfunction()

# A library or plugin shows the public API only: none of the kit's,
# draw's, embed's or the editor control's own names.
function(ramplet_check_exports file nm)
  execute_process(COMMAND ${nm} -D --defined-only -C ${file} OUTPUT_VARIABLE symbols COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX MATCHALL "[^\n]*(kit::|draw::|embed::|TRamplet)[^\n]*" internal "${symbols}")
  if(internal)
    list(LENGTH internal count)
    list(GET internal 0 first)
    message(FATAL_ERROR "${file} exports ${count} internal names, the first: ${first}")
  endif()
  if(NOT symbols MATCHES "RampletWidget|qt_plugin_instance")
    message(FATAL_ERROR "${file} exports neither the widget nor a plugin")
  endif()
endfunction()

# Builds an outside project against the prefix alone and runs what it makes
# with the arguments given, on Qt's offscreen platform, with a home in WORK.
#   ramplet_build_and_run(<project> <prefix> <work> <program> [args...])
function(ramplet_build_and_run project prefix work program)
  get_filename_component(name ${project} NAME)
  set(configure ${CMAKE_COMMAND} -S ${project} -B ${work}/${name} -DCMAKE_PREFIX_PATH=${prefix}
      -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}"
      "-DCMAKE_EXE_LINKER_FLAGS=${LINKER_FLAGS}")
  if(CXX_COMPILER)
    list(APPEND configure -DCMAKE_CXX_COMPILER=${CXX_COMPILER})
  endif()
  execute_process(COMMAND ${configure} OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${work}/${name} -j 4 OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
  file(MAKE_DIRECTORY ${work}/home)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen HOME=${work}/home
                          XDG_CONFIG_HOME=${work}/home/.config XDG_CACHE_HOME=${work}/home/.cache
                          XDG_DATA_HOME=${work}/home/.local/share XDG_RUNTIME_DIR=${work}/home
                          ${work}/${name}/${program} ${ARGN}
                  RESULT_VARIABLE status ERROR_VARIABLE told)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${name} failed (${status}): ${told}")
  endif()
endfunction()

# The C++17 program and the host that finds the editor only in the plugin.
function(ramplet_check_consumers prefix work nm)
  set(plugin ${prefix}/lib/qt6/plugins/designer/libramplet_designer.so)
  if(NOT EXISTS ${plugin})
    message(FATAL_ERROR "no Designer plugin in ${prefix}")
  endif()
  ramplet_check_exports(${plugin} ${nm})
  ramplet_build_and_run(${SOURCES}/cxx17_consumer ${prefix} ${work} ramplet_cxx17_consumer)
  ramplet_build_and_run(${SOURCES}/plugin_host ${prefix} ${work} ramplet_plugin_host ${plugin}
                        ${SOURCES}/plugin_host/form.ui)
endfunction()
