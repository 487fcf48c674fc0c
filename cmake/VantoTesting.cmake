# Test helpers shared by every component's tests.
#
# vanto_add_test(NAME <name> COMMAND <cmd...> [PORTS] [TIMEOUT <s>] [LABELS <l...>])
#   Runs <cmd> through tests/run-isolated, which gives it a fresh VANTO_ROOT,
#   TMPDIR, XDG_RUNTIME_DIR and XDG_CONFIG_DIRS and removes them afterwards.
#   PORTS marks tests that bind the fixed loopback ports or the fixed local
#   socket names. Where network namespaces can be made (root, as in CI), each
#   such test gets one of its own (tests/netns-run) and they run side by side;
#   elsewhere ctest never runs two of them at once.
#
# vanto_add_qtest(<name> SOURCES <src...> LIBS <libs...> [PORTS] [TIMEOUT <s>])
#   Builds a Qt Test executable <name> and registers it with vanto_add_test.
set(VANTO_RUN_ISOLATED "${CMAKE_SOURCE_DIR}/tests/run-isolated")
set(VANTO_NETNS_RUN "${CMAKE_SOURCE_DIR}/tests/netns-run")

if(NOT DEFINED VANTO_TEST_NETNS)
  execute_process(COMMAND "${VANTO_NETNS_RUN}" true RESULT_VARIABLE _netns_rc
                  OUTPUT_QUIET ERROR_QUIET)
  if(_netns_rc EQUAL 0)
    set(_netns_default ON)
  else()
    set(_netns_default OFF)
  endif()
  set(VANTO_TEST_NETNS ${_netns_default} CACHE BOOL
      "Run tests that bind the fixed ports in network namespaces of their own")
endif()

function(vanto_add_test)
  cmake_parse_arguments(T "PORTS" "NAME;TIMEOUT" "COMMAND;LABELS" ${ARGN})
  if(T_PORTS AND VANTO_TEST_NETNS)
    add_test(NAME ${T_NAME} COMMAND ${VANTO_RUN_ISOLATED} ${VANTO_NETNS_RUN} ${T_COMMAND})
  else()
    add_test(NAME ${T_NAME} COMMAND ${VANTO_RUN_ISOLATED} ${T_COMMAND})
  endif()
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 120)
  endif()
  set_tests_properties(${T_NAME} PROPERTIES TIMEOUT ${T_TIMEOUT})
  if(T_PORTS AND NOT VANTO_TEST_NETNS)
    set_tests_properties(${T_NAME} PROPERTIES RESOURCE_LOCK vanto_ports)
  endif()
  if(T_PORTS)
    # Lets a run pick or leave out the tests that need the fixed ports.
    list(APPEND T_LABELS ports)
  endif()
  if(T_LABELS)
    set_tests_properties(${T_NAME} PROPERTIES LABELS "${T_LABELS}")
  endif()
endfunction()

function(vanto_add_qtest name)
  cmake_parse_arguments(T "PORTS" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE Qt5::Test ${T_LIBS})
  set(_ports "")
  if(T_PORTS)
    set(_ports PORTS)
  endif()
  set(_timeout "")
  if(T_TIMEOUT)
    set(_timeout TIMEOUT ${T_TIMEOUT})
  endif()
  vanto_add_test(NAME ${name} COMMAND $<TARGET_FILE:${name}> ${_ports} ${_timeout})
endfunction()
