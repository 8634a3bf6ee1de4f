# Runs moc once over the headers of a library (see _corvane_moc_library in CorvaneTargets.cmake).
#   cmake -DSETTINGS=<settings.json> -DOUTPUT=<moc code> -P MocLibrary.cmake
# The settings name moc, its include folders, definitions and the compiler's predefined macros,
# and the headers, in the form CMake's own moc steps write theirs. The headers are read as one
# text, in their order; the code includes each by its path. A dependency file (<OUTPUT>.d) lists
# what moc read.
cmake_minimum_required(VERSION 3.19)

file(READ ${SETTINGS} settings)
function(_json_list var key)
  set(values)
  string(JSON count LENGTH "${settings}" ${key})
  if(count GREATER 0)
    math(EXPR last "${count} - 1")
    foreach(i RANGE ${last})
      string(JSON value GET "${settings}" ${key} ${i} ${ARGN})
      if(NOT value STREQUAL "")
        list(APPEND values "${value}")
      endif()
    endforeach()
  endif()
  set(${var} "${values}" PARENT_SCOPE)
endfunction()

string(JSON moc GET "${settings}" QT_MOC_EXECUTABLE)
string(JSON predefs GET "${settings}" MOC_PREDEFS_FILE)
_json_list(predefs_command MOC_PREDEFS_CMD)
_json_list(options MOC_OPTIONS)
_json_list(definitions MOC_DEFINITIONS)
_json_list(includes MOC_INCLUDES)
_json_list(headers HEADERS 0)

execute_process(COMMAND ${predefs_command} OUTPUT_FILE ${predefs} RESULT_VARIABLE status ERROR_VARIABLE error)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "The compiler's predefined macros for moc: ${error}")
endif()

# One text of all the headers. Each is #pragma once: a header another one includes is read again
# here, as part of moc's own file, so moc writes its classes.
get_filename_component(folder ${OUTPUT} DIRECTORY)
set(text "")
set(args ${options})
foreach(d ${definitions})
  list(APPEND args "-D${d}")
endforeach()
foreach(i ${includes})
  list(APPEND args "-I${i}")
endforeach()
foreach(h ${headers})
  file(READ ${h} content)
  string(APPEND text "${content}\n")
  list(APPEND args "-f${h}")
endforeach()
set(all ${folder}/headers.h)
file(WRITE ${all}.new "${text}")
# Written only when it changes (configure_file keeps a file whose content is the same).
configure_file(${all}.new ${all} COPYONLY)
file(REMOVE ${all}.new)

execute_process(COMMAND ${moc} ${args} --include ${predefs} ${all} -o ${OUTPUT}
                        --output-dep-file --dep-file-path ${OUTPUT}.d --dep-file-rule-name ${OUTPUT}
                RESULT_VARIABLE status ERROR_VARIABLE error)
if(NOT status EQUAL 0)
  file(REMOVE ${OUTPUT})
  message(FATAL_ERROR "moc over ${SETTINGS}:\n${error}")
endif()
# moc's warnings, as the build shows those of its other moc steps.
if(NOT error STREQUAL "")
  message("${error}")
endif()
