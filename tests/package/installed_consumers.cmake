# The static package that the example test installed: the C++17 program and
# the plugin host built against it and run.
#   cmake -DPREFIX=<prefix> -DWORK=<folder> -DSOURCES=<tests/package> -DNM=<nm>
#         [-DCXX_COMPILER=... -DCXX_FLAGS=... -DLINKER_FLAGS=...] -P installed_consumers.cmake
include(${CMAKE_CURRENT_LIST_DIR}/package_checks.cmake)
file(REMOVE_RECURSE ${WORK})
ramplet_check_consumers(${PREFIX} ${WORK} ${NM})
message(STATUS "the C++17 program and the plugin host ran against ${PREFIX}")
