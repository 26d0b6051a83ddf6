# The warning policy of every build, kept here alone: included once, before
# any target, by each CMake project of the repository.
#
#   - every target is compiled with the compiler's usual warnings, and any
#     warning fails the build (a warning that only scrolls by is soon one
#     of many);
#   - the program's own code (every target built from this repository's
#     sources outside tests/ and bench/) is ISO C++ with no compiler
#     extension: -pedantic-errors (MSVC: /permissive-);
#   - code from elsewhere (GoogleTest built from its sources) keeps its
#     warnings, but they do not fail our build.
#
# A warning that is a known false positive of the compiler is silenced at
# its one spot, with a comment saying so; never here.  To look at a build's
# warnings without stopping at the first, configure it with
# `cmake --compile-no-warning-as-error`.

if(MSVC)
  add_compile_options(/W4)
  set(RAMPLET_STANDARD_ONLY /permissive-)
else()
  add_compile_options(-Wall -Wextra)
  set(RAMPLET_STANDARD_ONLY -pedantic-errors)
endif()
set(CMAKE_COMPILE_WARNING_AS_ERROR ON)

get_filename_component(RAMPLET_REPOSITORY_ROOT ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)
set(RAMPLET_TESTS_ROOT ${RAMPLET_REPOSITORY_ROOT}/tests)
set(RAMPLET_BENCH_ROOT ${RAMPLET_REPOSITORY_ROOT}/bench)

# Whether every source of `target` is the program's own code.
function(ramplet_is_program_code target out)
  get_target_property(dir ${target} SOURCE_DIR)
  get_target_property(sources ${target} SOURCES)
  set(own FALSE)
  if(sources)
    set(own TRUE)
    foreach(source IN LISTS sources)
      cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${dir} NORMALIZE OUTPUT_VARIABLE path)
      cmake_path(IS_PREFIX RAMPLET_REPOSITORY_ROOT ${path} NORMALIZE inside)
      cmake_path(IS_PREFIX RAMPLET_TESTS_ROOT ${path} NORMALIZE test)
      cmake_path(IS_PREFIX RAMPLET_BENCH_ROOT ${path} NORMALIZE bench)
      if(NOT inside OR test OR bench OR source MATCHES "\\$<")
        set(own FALSE)
        break()
      endif()
    endforeach()
  endif()
  set(${out} ${own} PARENT_SCOPE)
endfunction()

# Applies the policy to the targets of `dir` and of the folders below it.
function(ramplet_apply_warning_policy dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY" OR type STREQUAL "UTILITY")
      continue()
    endif()
    get_target_property(target_dir ${target} SOURCE_DIR)
    cmake_path(IS_PREFIX RAMPLET_REPOSITORY_ROOT ${target_dir} NORMALIZE ours)
    if(NOT ours)
      set_property(TARGET ${target} PROPERTY COMPILE_WARNING_AS_ERROR OFF)
      continue()
    endif()
    ramplet_is_program_code(${target} program_code)
    if(program_code)
      set_property(TARGET ${target} APPEND PROPERTY COMPILE_OPTIONS ${RAMPLET_STANDARD_ONLY})
    endif()
  endforeach()
  get_property(subdirectories DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdirectory IN LISTS subdirectories)
    ramplet_apply_warning_policy(${subdirectory})
  endforeach()
endfunction()

# Once every target of the project exists.
cmake_language(DEFER DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} CALL ramplet_apply_warning_policy ${CMAKE_CURRENT_SOURCE_DIR})
