# Fills one form with pdftk, its JVM told to keep the classes it loaded in an archive, for the tests'
# pdftk runs to map (see CorvaneTargets.cmake). A JVM that cannot make one leaves the build going:
# an empty file stands in, which the tests' JVMs pass over as they pass over a missing one.
#   cmake -DPDFTK=... -DFORM=... -DFDF=... -DPDF=... -DARCHIVE=... -DJAVA_OPTIONS=... -P ArchivePdftkClasses.cmake
file(REMOVE ${ARCHIVE})
set(ENV{JAVA_TOOL_OPTIONS} "${JAVA_OPTIONS} -XX:ArchiveClassesAtExit=${ARCHIVE}")
execute_process(COMMAND ${PDFTK} ${FORM} fill_form ${FDF} output ${PDF}
                RESULT_VARIABLE result OUTPUT_QUIET ERROR_QUIET)
if(NOT EXISTS ${ARCHIVE})
  message(STATUS "pdftk made no class archive (${result}): the tests' pdftk loads its classes itself")
  file(WRITE ${ARCHIVE} "")
endif()
