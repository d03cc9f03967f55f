# vex_add_qtest(<name> SOURCES <files...> LIBS <targets...> [TIMEOUT <s>])
# A Qt Test executable registered with CTest. It runs headless and knows
# where the assembled program folder is, so it can copy it for itself.
function(vex_add_qtest name)
  cmake_parse_arguments(T "" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
  # A missing source stops the configuration: a test quietly left out would
  # let the suite pass without it.
  if(NOT T_SOURCES)
    message(FATAL_ERROR "${name}: no test sources given")
  endif()
  foreach(src ${T_SOURCES})
    if(NOT IS_ABSOLUTE ${src})
      set(src ${CMAKE_CURRENT_SOURCE_DIR}/${src})
    endif()
    if(NOT EXISTS ${src})
      message(FATAL_ERROR "${name}: test source ${src} does not exist")
    endif()
  endforeach()
  add_executable(${name} ${T_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_link_libraries(${name} PRIVATE Qt6::Test vextestsupport ${T_LIBS})
  add_test(NAME ${name} COMMAND ${name})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 120)
  endif()
  # TIMEOUT is what the test needs on a quiet machine, with room; a machine
  # busy with other builds and tests runs it several times slower, and a
  # test cut off there says nothing about the program.
  math(EXPR T_TIMEOUT "${T_TIMEOUT} * 3")
  set_tests_properties(${name} PROPERTIES
    TIMEOUT ${T_TIMEOUT}
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QTWEBENGINE_CHROMIUM_FLAGS=--no-sandbox --disable-gpu;VEX_APP_DIR=${VEX_APP_DIR}")
  if(TARGET vexcontent)
    add_dependencies(${name} vexcontent)
  endif()
endfunction()

# vex_add_program(<name> [SUBDIR <dir inside the program folder>] SOURCES ... LIBS ...)
function(vex_add_program name)
  cmake_parse_arguments(P "" "SUBDIR" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${P_SOURCES})
  target_link_libraries(${name} PRIVATE ${P_LIBS})
  if(P_SUBDIR)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${VEX_APP_DIR}/${P_SUBDIR})
  endif()
endfunction()
