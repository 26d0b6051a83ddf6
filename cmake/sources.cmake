# How every target of the project lists its sources: all the .cpp files of
# the folders it is made of, so that a file added to a folder is built
# without touching a list (the build notices it on its next run).
#   ramplet_folder_sources(<variable> <folder>...)
# Folders are relative to the calling CMakeLists.txt.
function(ramplet_folder_sources variable)
  set(patterns)
  foreach(folder IN LISTS ARGN)
    cmake_path(ABSOLUTE_PATH folder BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} NORMALIZE OUTPUT_VARIABLE path)
    string(REGEX REPLACE "/$" "" path ${path})
    list(APPEND patterns ${path}/*.cpp)
  endforeach()
  file(GLOB sources CONFIGURE_DEPENDS ${patterns})
  set(${variable} ${sources} PARENT_SCOPE)
endfunction()
