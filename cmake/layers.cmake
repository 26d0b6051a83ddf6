# The product's layer graph: each layer one folder and one library, linked
# only to the layers right below it.  The graph is written once, as the
# ramplet_layer calls of the top CMakeLists.txt; from it come the libraries,
# a link check per library (ramplet_layer_link_checks) and layers.txt in the
# build folder, which the include check (scripts/check-layers.sh) and the
# drawing in docs/architecture.md (scripts/draw-layers.sh) read.

# ramplet_layer(name folder [QT|WIN32] below... ABOUT text): the library of
# `folder` (from the project root), linked to the layers `below` it; `text`
# says what it holds, for the architecture page.  A layer marked QT is built
# only where the native backend is Qt, one marked WIN32 only on Windows;
# both are in the graph all the same, since the include check reads every
# folder.  A folder without sources is a library of headers only.
function(ramplet_layer name folder)
  cmake_parse_arguments(PARSE_ARGV 2 layer "QT;WIN32" "ABOUT" "")
  if(NOT layer_ABOUT)
    message(FATAL_ERROR "ramplet_layer(${name}): say what it holds with ABOUT")
  endif()
  set(below ${layer_UNPARSED_ARGUMENTS})
  foreach(lower IN LISTS below)
    get_property(known GLOBAL PROPERTY RAMPLET_LAYER_FOLDER_${lower} SET)
    if(NOT known)
      message(FATAL_ERROR "ramplet_layer(${name}): ${lower} is no layer written above it")
    endif()
  endforeach()
  set_property(GLOBAL APPEND PROPERTY RAMPLET_LAYERS ${name})
  set_property(GLOBAL PROPERTY RAMPLET_LAYER_FOLDER_${name} ${folder})
  set_property(GLOBAL PROPERTY RAMPLET_LAYER_BELOW_${name} ${below})
  set_property(GLOBAL PROPERTY RAMPLET_LAYER_ABOUT_${name} "${layer_ABOUT}")
  if((layer_QT AND WIN32) OR (layer_WIN32 AND NOT WIN32))
    return()
  endif()
  set(linked)
  foreach(lower IN LISTS below)
    if(TARGET ${lower})
      list(APPEND linked ${lower})
    endif()
  endforeach()
  ramplet_folder_sources(sources ${PROJECT_SOURCE_DIR}/${folder})
  if(sources)
    ramplet_library(${name} ${PROJECT_SOURCE_DIR}/${folder} ${linked})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${linked})
  endif()
endfunction()

# layers.txt: each folder, the folders of the layers right below it, and
# after a "|" what it holds.
function(ramplet_write_layer_graph)
  get_property(layers GLOBAL PROPERTY RAMPLET_LAYERS)
  set(graph "# Written from the ramplet_layer calls of CMakeLists.txt: a folder, the folders of the layers right below it | what it holds.\n")
  foreach(layer IN LISTS layers)
    get_property(folder GLOBAL PROPERTY RAMPLET_LAYER_FOLDER_${layer})
    get_property(below GLOBAL PROPERTY RAMPLET_LAYER_BELOW_${layer})
    get_property(about GLOBAL PROPERTY RAMPLET_LAYER_ABOUT_${layer})
    set(line ${folder}:)
    foreach(lower IN LISTS below)
      get_property(lower_folder GLOBAL PROPERTY RAMPLET_LAYER_FOLDER_${lower})
      string(APPEND line " ${lower_folder}")
    endforeach()
    string(APPEND graph "${line} | ${about}\n")
  endforeach()
  file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/layers.txt CONTENT "${graph}" @ONLY)
endfunction()

# Each layer's library linked whole, with only what it is linked to: a call
# into a layer it does not stand on is an undefined reference, so the build
# fails.  Called once every library has all its links.
function(ramplet_layer_link_checks)
  get_property(layers GLOBAL PROPERTY RAMPLET_LAYERS)
  foreach(layer IN LISTS layers)
    if(NOT TARGET ${layer})
      continue()
    endif()
    get_target_property(type ${layer} TYPE)
    if(NOT type STREQUAL STATIC_LIBRARY)
      continue()
    endif()
    add_executable(${layer}_link_check ${PROJECT_SOURCE_DIR}/cmake/link_check_main.cpp)
    get_target_property(below ${layer} INTERFACE_LINK_LIBRARIES)
    if(NOT below)
      set(below)
    endif()
    target_link_libraries(${layer}_link_check PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${layer}>" ${below})
  endforeach()
endfunction()
