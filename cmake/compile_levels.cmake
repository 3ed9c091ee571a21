# Compiles every level source content/levels/PATH.txt into RUN_DIR/data/levels/PATH.map
# with mklevel, when the map is missing or older than its source. The game
# finds "data\LEVELS\QUEST\level1.map" there: names are matched without case.
file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.txt)
foreach(source ${sources})
  string(REGEX REPLACE "\\.txt$" ".map" map ${source})
  set(input ${SOURCE_DIR}/${source})
  set(output ${RUN_DIR}/data/levels/${map})
  if(EXISTS ${output} AND NOT ${input} IS_NEWER_THAN ${output})
    continue()
  endif()
  get_filename_component(folder ${output} DIRECTORY)
  file(MAKE_DIRECTORY ${folder})
  execute_process(COMMAND ${MKLEVEL} ${input} ${output} RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "mklevel failed on ${source}")
  endif()
endforeach()
