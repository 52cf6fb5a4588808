# Fails when a lower layer includes a higher one: the base includes nothing above it, platform nothing of
# the model (only the base below both), the object model core nothing of geometry, settings or the job,
# which stand on it, and geometry and settings nothing of the job.
# Run by CTest as a script: cmake -DSOURCE_DIR=<repository>/src -P layering_check.cmake

cmake_minimum_required(VERSION 3.25)

set(rules
  "base|common/|platform/"
  "platform|common/"
  "common/core|common/geometry/|common/settings/|common/job/"
  "common/geometry|common/job/"
  "common/settings|common/job/")

set(faults "")
foreach(rule IN LISTS rules)
  string(REPLACE "|" ";" parts "${rule}")
  list(POP_FRONT parts folder)
  file(GLOB_RECURSE files "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp")
  foreach(file IN LISTS files)
    file(RELATIVE_PATH relative "${SOURCE_DIR}" "${file}")
    file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS includes)
      foreach(forbidden IN LISTS parts)
        if(line MATCHES "\"${forbidden}")
          string(APPEND faults "  ${relative}: ${line}\n")
        endif()
      endforeach()
    endforeach()
  endforeach()
endforeach()

if(faults)
  message(FATAL_ERROR "A lower layer includes a higher one:\n${faults}")
endif()
