# Configures and builds the probe project in DIR with include roots ROOTS ("|" between them) and a
# source that includes HEADER; EXPECTED is "fails" (the header must not be found) or "builds".
string(REPLACE "|" ";" roots "${ROOTS}")
file(REMOVE_RECURSE ${DIR})
execute_process(COMMAND ${CMAKE_COMMAND} -S ${PROBE} -B ${DIR} -G ${GENERATOR} -DCMAKE_CXX_COMPILER=${CXX}
                        "-DPROBE_ROOTS=${roots}" -DPROBE_HEADER=${HEADER}
                RESULT_VARIABLE configured OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT configured EQUAL 0)
  message(FATAL_ERROR "the probe does not configure:\n${out}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${DIR}
                RESULT_VARIABLE built OUTPUT_VARIABLE out ERROR_VARIABLE out)
string(REPLACE "." "\\." pattern "${HEADER}")
if(EXPECTED STREQUAL "fails")
  if(built EQUAL 0)
    message(FATAL_ERROR "\"${HEADER}\" was found with the roots ${roots}")
  endif()
  if(NOT out MATCHES "${pattern}: No such file|'${pattern}' file not found")
    message(FATAL_ERROR "the probe failed, but not for want of \"${HEADER}\":\n${out}")
  endif()
  message(STATUS "\"${HEADER}\" is not found, as it should not be")
elseif(NOT built EQUAL 0)
  message(FATAL_ERROR "\"${HEADER}\" does not build with the roots ${roots}:\n${out}")
endif()
