# How a release build is optimised beyond -O3 (the release preset turns these on; scripts/release
# records the profile). None of it touches floating point: no fast-math, no -march (FMA would fuse
# multiplies and adds), so a battle plays out bit for bit as in any other build.

option(LANEWATCH_LTO "Link-time optimisation of the game's own code" OFF)
set(LANEWATCH_LTO_JOBS 2 CACHE STRING "Parallel jobs of the link-time optimiser of one link (GCC would take every core)")
set(LANEWATCH_PROFILE "" CACHE STRING
    "Profile feedback: 'generate' (an instrumented build that records where time goes), 'use' (optimised by the records, when there are any), or empty")
set(LANEWATCH_PROFILE_DIR "${PROJECT_SOURCE_DIR}/build/profile" CACHE PATH "Where the profile records are kept")

if(LANEWATCH_LTO)
  include(CheckIPOSupported)
  check_ipo_supported(RESULT lto_ok OUTPUT lto_why LANGUAGES CXX)
  if(lto_ok)
    set(CMAKE_INTERPROCEDURAL_OPTIMIZATION ON)
    # Comes after CMake's own -flto=auto on the link line, and the last one counts. One link at a
    # time, so that a build's -j still says about how many cores it takes.
    add_link_options(-flto=${LANEWATCH_LTO_JOBS})
    set_property(GLOBAL APPEND PROPERTY JOB_POOLS lanewatch_lto_link=1)
    set(CMAKE_JOB_POOL_LINK lanewatch_lto_link)
  else()
    message(WARNING "link-time optimisation is not available: ${lto_why}")
  endif()
endif()

# Calls into the shared libraries (Box2D, SDL, the C++ library) go through the GOT directly.
if(LANEWATCH_LTO AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_compile_options(-fno-plt)
endif()

# Records are named by the object's path below the build folder, so that a build in another
# folder (the instrumented one) finds them.
if(LANEWATCH_PROFILE STREQUAL "generate")
  add_compile_options(-fprofile-generate=${LANEWATCH_PROFILE_DIR} -fprofile-update=single
                      -fprofile-prefix-path=${PROJECT_BINARY_DIR})
  add_link_options(-fprofile-generate=${LANEWATCH_PROFILE_DIR})
elseif(LANEWATCH_PROFILE STREQUAL "use")
  file(GLOB_RECURSE profile_records "${LANEWATCH_PROFILE_DIR}/*.gcda")
  if(profile_records)
    # Code the recorded runs never reached stays optimised as usual (not for size); code changed
    # since the records were made is optimised without them (GCC would stop with an error).
    add_compile_options(-fprofile-use=${LANEWATCH_PROFILE_DIR} -fprofile-partial-training
                        -fprofile-prefix-path=${PROJECT_BINARY_DIR} -Wno-missing-profile
                        -Wno-coverage-mismatch)
    message(STATUS "profile feedback from ${LANEWATCH_PROFILE_DIR}")
  else()
    message(STATUS "no profile records in ${LANEWATCH_PROFILE_DIR} (scripts/release makes them): built without")
  endif()
elseif(NOT LANEWATCH_PROFILE STREQUAL "")
  message(FATAL_ERROR "LANEWATCH_PROFILE is 'generate', 'use' or empty, not '${LANEWATCH_PROFILE}'")
endif()
