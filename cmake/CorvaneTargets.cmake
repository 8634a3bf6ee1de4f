# Helpers that declare every Corvane target the same way.
include(GenerateExportHeader)
include(CMakeParseArguments)

# Unity builds compile several sources of a library, or several test classes of a folder, as one
# unit: a clean build parses Qt's headers and instantiates its templates far less often. A
# developer editing one file may prefer it off (-DCORVANE_UNITY_BUILD=OFF).
option(CORVANE_UNITY_BUILD "Compile several sources of a target as one unit" ON)
# Sixteen sources a unit rather than eight: the libraries' units then take about a tenth less
# processor time (each unit instantiates and optimises Qt's inline code again), and the largest
# unit, the one a two-core build may wait on at the end, is no larger than before.
set(CORVANE_UNITY_BATCH 16 CACHE STRING "Sources of a library compiled as one unit")
set(CORVANE_TEST_UNITY_BATCH 16 CACHE STRING "Test classes of a folder compiled as one unit")
set(CORVANE_TOOL_UNITY_BATCH 16 CACHE STRING "Tools of the tests compiled as one unit")

set(CORVANE_PCH_CORE <QObject> <QString> <QStringList> <QByteArray> <QVariant> <QList> <QVector> <QMap> <QHash> <QDebug>)
set(CORVANE_PCH_WIDGETS ${CORVANE_PCH_CORE} <QWidget> <QDialog> <QAbstractItemModel>)

function(_corvane_fail_unparsed fn)
  if(ARGN)
    message(FATAL_ERROR "${fn}: unknown arguments: ${ARGN}")
  endif()
endfunction()

# A method meant to override a base method but differing from it (in a parameter's type or
# constness) would hide it silently; both checks make that a build error.
set(CORVANE_OVERRIDE_CHECKS -Werror=overloaded-virtual -Werror=suggest-override)

function(_corvane_common_flags target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-unused-parameter ${CORVANE_OVERRIDE_CHECKS})
  if(CORVANE_UNITY_BUILD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC lets a class of a source file hold a type of that file's anonymous namespace, but warns
    # once the file is included into a unity unit, although nothing else changed.
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
  target_compile_definitions(${target} PRIVATE QT_NO_CAST_FROM_BYTEARRAY QT_DEPRECATED_WARNINGS_SINCE=0x050F00)
endfunction()

# corvane_add_library(<name> SOURCES ... [QT <modules>] [LINKS <targets>] [PUBLIC_LINKS <targets>]
#                     [RESOURCES <qrc>] [SUBDIRS <source subfolders>] [STATIC] [WIDGETS])
# A shared library (or plug-in) in the program folder, with alias Corvane::<name>, hidden symbols
# and a generated <name>_export.h holding <NAME>_EXPORT. LINKS are linked privately: list a
# library under PUBLIC_LINKS only when this library's own headers include its headers.
function(corvane_add_library name)
  cmake_parse_arguments(A "STATIC;WIDGETS" "" "SOURCES;QT;LINKS;PUBLIC_LINKS;RESOURCES;SUBDIRS" ${ARGN})
  _corvane_fail_unparsed(corvane_add_library ${A_UNPARSED_ARGUMENTS})
  if(NOT A_SOURCES)
    # A library whose folders fill it through corvane_add_sources(); the anchor keeps it
    # linkable while it has no source of its own.
    set(anchor ${CMAKE_CURRENT_BINARY_DIR}/${name}_anchor.cpp)
    if(NOT EXISTS ${anchor})
      file(WRITE ${anchor} "// Generated: keeps ${name} linkable.\n")
    endif()
    set(A_SOURCES ${anchor})
  endif()
  if(A_STATIC)
    add_library(${name} STATIC ${A_SOURCES} ${A_RESOURCES})
  else()
    add_library(${name} SHARED ${A_SOURCES} ${A_RESOURCES})
  endif()
  add_library(Corvane::${name} ALIAS ${name})
  set_property(GLOBAL APPEND PROPERTY CORVANE_LIBRARIES ${name})
  string(TOUPPER ${name} upper)
  generate_export_header(${name} BASE_NAME ${name} EXPORT_MACRO_NAME ${upper}_EXPORT
                         EXPORT_FILE_NAME ${CMAKE_CURRENT_BINARY_DIR}/${name}_export.h)
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_BINARY_DIR})
  foreach(sub ${A_SUBDIRS})
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/${sub})
  endforeach()
  set(qtlibs)
  foreach(m ${A_QT})
    list(APPEND qtlibs Qt5::${m})
  endforeach()
  # LINKS are the library's own business; PUBLIC_LINKS are those its headers include, which its
  # users then see too. Nothing else reaches a user, so an include across the layers fails.
  target_link_libraries(${name} PUBLIC Qt5::Core ${qtlibs} ${A_PUBLIC_LINKS} PRIVATE ${A_LINKS})
  set_target_properties(${name} PROPERTIES
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON
    LIBRARY_OUTPUT_DIRECTORY ${CORVANE_STAGE_DIR}
    RUNTIME_OUTPUT_DIRECTORY ${CORVANE_STAGE_DIR}
    ARCHIVE_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib
    POSITION_INDEPENDENT_CODE ON
    BUILD_RPATH "$ORIGIN"
    INSTALL_RPATH "$ORIGIN"
    UNITY_BUILD ${CORVANE_UNITY_BUILD}
    UNITY_BUILD_BATCH_SIZE ${CORVANE_UNITY_BATCH})
  _corvane_common_flags(${name})
  target_compile_options(${name} PRIVATE -Winvalid-pch)
  if(A_WIDGETS OR "Widgets" IN_LIST A_QT)
    _corvane_shared_pch(corvane_pch_widgets "${CORVANE_PCH_WIDGETS}" Qt5::Core Qt5::Gui Qt5::Widgets)
    target_precompile_headers(${name} REUSE_FROM corvane_pch_widgets)
  else()
    _corvane_shared_pch(corvane_pch_core "${CORVANE_PCH_CORE}" Qt5::Core)
    target_precompile_headers(${name} REUSE_FROM corvane_pch_core)
  endif()
endfunction()

# One precompiled header for all libraries and plug-ins of a kind, made on first use: a header of
# Qt's weighs about fifteen processor-seconds, once per target otherwise. It is built with the
# libraries' own code generation flags (position-independent, hidden symbols); the macros that
# differ between them (<name>_EXPORTS, the Qt modules linked) do not appear in these headers, and
# -Winvalid-pch would say if that changed.
function(_corvane_shared_pch target headers)
  if(TARGET ${target})
    return()
  endif()
  set(anchor ${CMAKE_BINARY_DIR}/${target}.cpp)
  if(NOT EXISTS ${anchor})
    file(WRITE ${anchor} "// Generated: the source of the shared precompiled header's target.\n")
  endif()
  add_library(${target} OBJECT ${anchor})
  target_link_libraries(${target} PRIVATE ${ARGN})
  set_target_properties(${target} PROPERTIES
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON
    POSITION_INDEPENDENT_CODE ON
    # Its one source is generated empty: nothing for moc, uic or rcc.
    AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
  _corvane_common_flags(${target})
  target_compile_options(${target} PRIVATE -Winvalid-pch)
  target_precompile_headers(${target} PRIVATE ${headers})
endfunction()

# corvane_add_sources(<target> <files...>): a source subfolder adds its files to its library.
# The library's CMakeLists.txt include()s the subfolder's CMakeLists.txt (not add_subdirectory), so
# that moc sees the subfolder's list as one of the target's own and re-scans when it changes.
function(corvane_add_sources target)
  set(files)
  foreach(f ${ARGN})
    list(APPEND files ${CMAKE_CURRENT_LIST_DIR}/${f})
  endforeach()
  target_sources(${target} PRIVATE ${files})
  target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_LIST_DIR})
endfunction()

# corvane_add_plugin(<name> SOURCES ... LINKS ...): a product plug-in, linked into the program.
function(corvane_add_plugin name)
  corvane_add_library(${name} WIDGETS ${ARGN})
  set_property(GLOBAL APPEND PROPERTY CORVANE_PLUGINS ${name})
endfunction()

# corvane_add_program(<name> SOURCES ... LINKS ...)
function(corvane_add_program name)
  cmake_parse_arguments(A "" "" "SOURCES;LINKS;RESOURCES" ${ARGN})
  _corvane_fail_unparsed(corvane_add_program ${A_UNPARSED_ARGUMENTS})
  add_executable(${name} ${A_SOURCES} ${A_RESOURCES})
  target_link_libraries(${name} PRIVATE ${A_LINKS})
  set_target_properties(${name} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${CORVANE_STAGE_DIR}
    BUILD_RPATH "$ORIGIN" INSTALL_RPATH "$ORIGIN")
  _corvane_common_flags(${name})
  add_dependencies(${name} corvane_stage_data)
endfunction()

# corvane_add_test(<target> <unit> SOURCES ... [LINKS ...] [LABEL unit|integration]
#                  [RESOURCE_LOCK <names>] [TIMEOUT s] [PARTS n [SHARED <functions>]])
# The test class of one QtTest source, registered as CTest test <target>-<unit>. A class whose
# tables run over the whole catalogue may be run in PARTS: n CTest tests <target>-<unit>-<k>of<n>,
# side by side, each given CORVANE_TEST_PART=<k>/<n>, by which such a table keeps only its part's
# rows (tests/support/testparts.h); TIMEOUT is then each part's. Where the class has other
# functions, SHARED names those whose rows the parts share: the first part runs the whole class,
# the others only these.
# The test classes of a folder share one executable (tests_<target>, completed once the folder's
# CMakeLists.txt has been read), compiled as unity units of several classes each: far fewer
# compiler runs, links and moc runs than one executable per class. Its first argument names the
# class to run, the rest go to QtTest:
#   build/tests/tests_vacore vhex -v2
# tst_<unit> stays a target, so that a folder can still give one test definitions, include folders,
# link options or dependencies of its own (target_compile_definitions(tst_<unit> PRIVATE ...));
# they are carried over to the class's source when the folder is complete (such a source is then
# compiled on its own, at the cost of a compiler run of its own). Include folders and definitions
# that the folder's classes can share go on the folder's executable instead (corvane_test_folder),
# which keeps them in the unity units; link options and dependencies cost nothing either way.
# The folder's other sources (shared helpers) are built once into the executable.
# CORVANE_TEST_MAIN and QTEST_MAIN register the class under its file's name
# (tests/support/testentry.h).
function(corvane_add_test target unit)
  if(NOT BUILD_TESTING)
    return()
  endif()
  cmake_parse_arguments(A "" "LABEL;TIMEOUT;PARTS" "SOURCES;LINKS;RESOURCE_LOCK;SHARED" ${ARGN})
  _corvane_fail_unparsed(corvane_add_test ${A_UNPARSED_ARGUMENTS})
  if(NOT A_LABEL)
    set(A_LABEL unit)
  endif()
  # A unit test with a hang guard of its own walks the whole catalogue, computing all the while.
  set(own_guard ${A_TIMEOUT})
  if(NOT A_TIMEOUT)
    # A hang guard. Integration tests start outside tools and simulated units, which on a loaded
    # machine take many times as long as on a quiet one.
    if(A_LABEL STREQUAL "integration")
      set(A_TIMEOUT 600)
    else()
      set(A_TIMEOUT 120)
    endif()
  endif()
  if(CORVANE_SANITIZE)
    # The sanitizers slow every test several times over; a guard sized for a plain build would
    # stop the tests that walk every product of the catalogue on a busy machine.
    math(EXPR A_TIMEOUT "${A_TIMEOUT} * 4")
  endif()
  set(exe tst_${unit})
  if(TARGET ${exe})
    set(exe tst_${target}_${unit})
  endif()
  get_directory_property(group CORVANE_TEST_GROUP)
  if(NOT group)
    set(group tests_${target})
    if(TARGET ${group})
      get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
      set(group tests_${target}_${folder})
    endif()
    add_executable(${group})
    set_directory_properties(PROPERTIES CORVANE_TEST_GROUP ${group})
    # The folder's last corvane_add_test call is not known here: finish when the folder is read.
    cmake_language(EVAL CODE "cmake_language(DEFER CALL _corvane_finish_test_group [[${group}]])")
  endif()

  set(own)
  set(shared)
  foreach(f ${A_SOURCES})
    get_filename_component(name ${f} NAME)
    get_filename_component(f ${f} ABSOLUTE)
    if(name MATCHES "^tst_.*\\.cpp$")
      list(APPEND own ${f})
    else()
      list(APPEND shared ${f})
    endif()
  endforeach()
  if(NOT own)
    message(FATAL_ERROR "corvane_add_test(${target} ${unit}): SOURCES need the test class's tst_${unit}.cpp")
  endif()
  # The class registers itself under its file's name (tests/support/testentry.h).
  list(GET own 0 first)
  get_filename_component(key ${first} NAME_WE)
  string(REGEX REPLACE "^tst_" "" key ${key})
  # The holder of the class's own settings: never built, read when the folder is complete.
  add_library(${exe} OBJECT EXCLUDE_FROM_ALL ${CORVANE_TEST_ANCHOR})
  set_target_properties(${exe} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
  set_property(DIRECTORY APPEND PROPERTY CORVANE_TEST_UNITS ${exe})
  set_property(TARGET ${exe} PROPERTY CORVANE_TEST_SOURCES ${own})
  target_link_libraries(${group} PRIVATE ${A_LINKS})
  # A helper listed by several classes is built once.
  get_target_property(have ${group} SOURCES)
  foreach(f ${own} ${shared})
    if(NOT have OR NOT f IN_LIST have)
      target_sources(${group} PRIVATE ${f})
      list(APPEND have ${f})
    endif()
  endforeach()

  # The hang guard is the test's timeout alone. QtTest's own watchdog (five minutes) does not
  # restart reliably between a function's data rows, so a data-driven function that runs longer
  # than that in all, as the every-product ones do on a loaded machine, could be stopped midway.
  math(EXPR function_timeout_ms "${A_TIMEOUT} * 1000")
  set(environment QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 LANG=C.UTF-8 TZ=UTC
                  CORVANE_STAGE_DIR=${CORVANE_STAGE_DIR} ${CORVANE_SANITIZER_ENV}
                  QTEST_FUNCTION_TIMEOUT=${function_timeout_ms}
                  "JAVA_TOOL_OPTIONS=${CORVANE_TEST_JAVA_OPTIONS}")
  if(DEFINED A_PARTS AND NOT A_PARTS MATCHES "^[1-9][0-9]*$")
    message(FATAL_ERROR "corvane_add_test(${target} ${unit}): PARTS ${A_PARTS} is not a number of parts")
  endif()
  set(names ${target}-${unit})
  set(parts "")
  if(A_PARTS GREATER 1)
    set(names)
    foreach(part RANGE 1 ${A_PARTS})
      list(APPEND names ${target}-${unit}-${part}of${A_PARTS})
      list(APPEND parts ${part}/${A_PARTS})
    endforeach()
  endif()
  if(A_SHARED AND NOT parts)
    message(FATAL_ERROR "corvane_add_test(${target} ${unit}): SHARED functions need PARTS")
  endif()
  foreach(name IN LISTS names)
    set(part_environment ${environment})
    set(functions)
    if(parts)
      list(POP_FRONT parts part)
      list(APPEND part_environment CORVANE_TEST_PART=${part})
      if(NOT part MATCHES "^1/")
        set(functions ${A_SHARED})
      endif()
    endif()
    add_test(NAME ${name} COMMAND ${group} ${key} ${functions} WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
    set_tests_properties(${name} PROPERTIES
      LABELS ${A_LABEL}
      TIMEOUT ${A_TIMEOUT}
      ENVIRONMENT "${part_environment}")
    if(A_RESOURCE_LOCK)
      set_tests_properties(${name} PROPERTIES RESOURCE_LOCK "${A_RESOURCE_LOCK}")
    endif()
    # The long runs start first when CTest has no times of its own yet (a fresh build folder),
    # so that none of them is left running alone at the end; the catalogue-wide ones first of all.
    if(own_guard AND A_LABEL STREQUAL "unit")
      set_tests_properties(${name} PROPERTIES COST 20)
    elseif(A_LABEL STREQUAL "integration")
      set_tests_properties(${name} PROPERTIES COST 10)
    endif()
  endforeach()
endfunction()

# corvane_add_tool(<name> SOURCES ... [LINKS ...] [INCLUDES ...] [DEFINITIONS ...])
# A program beside the tests that no test runs (an image maker, a screenshot tool), whose source
# defines CORVANE_TOOL_MAIN instead of main(). All of them are built into one executable,
# corvane_tools, as unity units over the tests' precompiled header: each is a few lines over
# headers that a compiler run and a link of its own would parse and link again for it alone. A
# link named <name> beside that executable runs the tool as before:
#   build/tests/<name> [arguments]
# LINKS, INCLUDES (folders) and DEFINITIONS are given to the executable, so all tools share them.
function(corvane_add_tool name)
  if(NOT BUILD_TESTING)
    return()
  endif()
  cmake_parse_arguments(A "" "" "SOURCES;LINKS;INCLUDES;DEFINITIONS" ${ARGN})
  _corvane_fail_unparsed(corvane_add_tool ${A_UNPARSED_ARGUMENTS})
  set(files)
  foreach(f ${A_SOURCES})
    get_filename_component(f ${f} ABSOLUTE)
    list(APPEND files ${f})
  endforeach()
  target_sources(corvane_tools PRIVATE ${files})
  target_link_libraries(corvane_tools PRIVATE ${A_LINKS})
  target_include_directories(corvane_tools PRIVATE ${A_INCLUDES})
  target_compile_definitions(corvane_tools PRIVATE ${A_DEFINITIONS})
  file(MAKE_DIRECTORY ${CORVANE_TEST_BIN_DIR})
  file(CREATE_LINK corvane_tools ${CORVANE_TEST_BIN_DIR}/${name} SYMBOLIC)
  set_property(GLOBAL APPEND PROPERTY CORVANE_TOOLS ${name})
endfunction()

# Removes the links to the tools' executable that name no tool any more (a tool since removed or
# renamed), once the whole tree is read.
function(_corvane_prune_tool_links)
  get_property(tools GLOBAL PROPERTY CORVANE_TOOLS)
  file(GLOB entries RELATIVE ${CORVANE_TEST_BIN_DIR} ${CORVANE_TEST_BIN_DIR}/*)
  foreach(entry ${entries})
    if(IS_SYMLINK ${CORVANE_TEST_BIN_DIR}/${entry} AND NOT entry IN_LIST tools)
      file(READ_SYMLINK ${CORVANE_TEST_BIN_DIR}/${entry} target)
      if(target STREQUAL "corvane_tools")
        file(REMOVE ${CORVANE_TEST_BIN_DIR}/${entry})
      endif()
    endif()
  endforeach()
endfunction()

# corvane_test_folder(<var>): the test executable of the current folder, once a corvane_add_test
# has made it; empty without tests.
function(corvane_test_folder var)
  get_directory_property(group CORVANE_TEST_GROUP)
  set(${var} "${group}" PARENT_SCOPE)
endfunction()

# Every test source is built with the same flags and Qt modules as the shared precompiled header
# (tests/support), so that the header stays valid for all of them; -Winvalid-pch says when not.
set(CORVANE_TEST_QT Qt5::Core Qt5::Gui Qt5::Widgets Qt5::Network Qt5::Test)
set(CORVANE_TEST_SUPPORT_DIR ${CMAKE_CURRENT_LIST_DIR}/../tests/support)
set(CORVANE_TEST_ANCHOR ${CMAKE_BINARY_DIR}/corvane_test_anchor.cpp)
if(NOT EXISTS ${CORVANE_TEST_ANCHOR})
  file(WRITE ${CORVANE_TEST_ANCHOR} "// Generated: the never-built source of a test class's settings holder.\n")
endif()
# pdftk is a Java program, run for under a second a time: a JVM set for short runs (one quick
# compiler thread, the serial collector) fills the same forms on about a third less processor time,
# most of the connector-map tests' cost. The JVM notes the options on standard error.
set(CORVANE_TEST_JAVA_OPTIONS "-XX:+UseSerialGC -XX:TieredStopAtLevel=1 -XX:CICompilerCount=1")
# Most of such a run is the JVM loading and checking pdftk's classes: the build fills one form with
# the JVM told to keep the classes it loaded in an archive, which every test's pdftk then maps
# ready-made (about an eighth less processor time a run). A JVM that cannot use the archive (none
# built yet, another Java) loads the classes as before, without a word.
find_program(CORVANE_PDFTK_PROGRAM pdftk)
if(BUILD_TESTING AND CORVANE_PDFTK_PROGRAM)
  set(_archive ${CMAKE_BINARY_DIR}/pdftk-classes.jsa)
  set(_fdf ${CMAKE_BINARY_DIR}/pdftk-classes.fdf)
  file(WRITE ${_fdf} "%FDF-1.2\n1 0 obj<</FDF<</Fields[<</T(NAME)/V(CLASSES)>>]>>>>endobj\n"
                     "trailer<</Root 1 0 R>>\n%%EOF\n")
  set(_form ${CMAKE_SOURCE_DIR}/data/products/V516C001/connectorsheet1.cvnt)
  add_custom_command(OUTPUT ${_archive}
    COMMAND ${CMAKE_COMMAND} -DPDFTK=${CORVANE_PDFTK_PROGRAM} -DFORM=${_form} -DFDF=${_fdf}
            -DPDF=${CMAKE_BINARY_DIR}/pdftk-classes.pdf -DARCHIVE=${_archive}
            "-DJAVA_OPTIONS=${CORVANE_TEST_JAVA_OPTIONS}" -P ${CMAKE_CURRENT_LIST_DIR}/ArchivePdftkClasses.cmake
    DEPENDS ${_form} ${CMAKE_CURRENT_LIST_DIR}/ArchivePdftkClasses.cmake
    COMMENT "Archiving the classes of pdftk for the tests"
    VERBATIM)
  add_custom_target(corvane_pdftk_classes ALL DEPENDS ${_archive})
  string(APPEND CORVANE_TEST_JAVA_OPTIONS " -XX:SharedArchiveFile=${_archive}")
endif()
# Test code is not optimised: it compiles about a tenth faster than at -O1 and runs as fast (tests
# wait on the link and the outside tools; the code under test keeps the build's level).
if(CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo)$")
  set(CORVANE_TEST_OPTIMIZE -O0)
endif()
function(_corvane_test_flags target)
  _corvane_common_flags(${target})
  target_compile_options(${target} PRIVATE -Winvalid-pch ${CORVANE_TEST_OPTIMIZE})
endfunction()

# Completes the folder's test executable once all its classes are known: the classes' own settings
# go to their sources and the executable.
function(_corvane_finish_test_group group)
  get_directory_property(units CORVANE_TEST_UNITS)
  foreach(unit ${units})
    get_target_property(files ${unit} CORVANE_TEST_SOURCES)
    foreach(property COMPILE_DEFINITIONS COMPILE_OPTIONS INCLUDE_DIRECTORIES)
      get_target_property(values ${unit} ${property})
      # What the executable has already (the folder's include_directories(), for one) keeps the
      # source in the unity units.
      get_target_property(shared ${group} ${property})
      if(values AND shared)
        list(REMOVE_ITEM values ${shared})
      endif()
      if(values)
        set_property(SOURCE ${files} APPEND PROPERTY ${property} ${values})
      endif()
    endforeach()
    get_target_property(values ${unit} LINK_LIBRARIES)
    if(values)
      target_link_libraries(${group} PRIVATE ${values})
    endif()
    get_target_property(values ${unit} LINK_OPTIONS)
    if(values)
      target_link_options(${group} PRIVATE ${values})
    endif()
    get_target_property(values ${unit} MANUALLY_ADDED_DEPENDENCIES)
    if(values)
      add_dependencies(${group} ${values})
    endif()
  endforeach()
  target_sources(${group} PRIVATE ${CORVANE_TEST_SUPPORT_DIR}/testgroupmain.cpp)
  target_link_libraries(${group} PRIVATE corvane_testsupport ${CORVANE_TEST_QT})
  _corvane_test_flags(${group})
  target_precompile_headers(${group} REUSE_FROM corvane_testpch)
  # main() gains nothing from the header, nor does the moc unit: a test class's meta-object is
  # compiled with its source, and so is a helper's whose source includes its moc_<name>.cpp, as
  # AUTOMOC lets it; the unit then holds nothing, and loading the header would cost more than
  # parsing it. Only a helper with a meta-object and no source of its own has its code there.
  set_source_files_properties(${CORVANE_TEST_SUPPORT_DIR}/testgroupmain.cpp
                              ${CMAKE_CURRENT_BINARY_DIR}/${group}_autogen/mocs_compilation.cpp
                              PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
  set_target_properties(${group} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${CORVANE_TEST_BIN_DIR}
    UNITY_BUILD ${CORVANE_UNITY_BUILD}
    UNITY_BUILD_BATCH_SIZE ${CORVANE_TEST_UNITY_BATCH})
endfunction()

# corvane_add_subdirectories(<dirs...>): adds the folders that exist, in the given order, so that a
# level can list every target it will hold before all of them are written.
macro(corvane_add_subdirectories)
  foreach(_dir ${ARGN})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${_dir}/CMakeLists.txt)
      add_subdirectory(${_dir})
    endif()
  endforeach()
endmacro()

# <var>: every target of the tree that runs moc (read once the whole tree is, from a call deferred
# to its end).
function(corvane_moc_targets var)
  set(found)
  set(dirs ${CMAKE_SOURCE_DIR})
  while(dirs)
    list(POP_FRONT dirs dir)
    get_directory_property(subdirs DIRECTORY ${dir} SUBDIRECTORIES)
    list(APPEND dirs ${subdirs})
    get_directory_property(targets DIRECTORY ${dir} BUILDSYSTEM_TARGETS)
    foreach(target ${targets})
      get_target_property(type ${target} TYPE)
      get_target_property(automoc ${target} AUTOMOC)
      if(automoc AND NOT type STREQUAL "INTERFACE_LIBRARY" AND NOT type STREQUAL "UTILITY")
        list(APPEND found ${target})
      endif()
    endforeach()
  endwhile()
  set(${var} ${found} PARENT_SCOPE)
endfunction()
