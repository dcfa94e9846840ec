# One static library per folder, found by globbing, so adding a file never
# means editing a shared list.
#
#   korvane_logic(name DEPS ...)     sources of the folder itself (no Qt Widgets)
#   korvane_ui(name DEPS ...)        sources of <folder>/ui (Qt Widgets)
#   korvane_tests(name DEPS ...)     tests/<folder>/*.cpp -> one GoogleTest executable
#   korvane_qt_tests(name DEPS ...)  tests/<folder>/ui/*.cpp -> one Qt Test executable each

# Every folder with a CMakeLists.txt below the current one, in name order.
function(korvane_sous_dossiers)
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child IN LISTS children)
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# The .cpp and .h files of the given folders (relative to the current one).
function(korvane_sources out)
  set(srcs)
  foreach(d IN LISTS ARGN)
    file(GLOB s CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${d}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/${d}/*.h)
    list(APPEND srcs ${s})
  endforeach()
  set(${out} ${srcs} PARENT_SCOPE)
endfunction()

function(korvane_logic name)
  cmake_parse_arguments(K "" "" "DEPS;DIRS" ${ARGN})
  korvane_sources(srcs . ${K_DIRS})
  add_library(korvane_${name} STATIC ${srcs})
  target_include_directories(korvane_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(korvane_${name} PUBLIC ${K_DEPS})
endfunction()

function(korvane_ui name)
  cmake_parse_arguments(K "" "" "DEPS;DIRS" ${ARGN})
  if(NOT K_DIRS)
    set(K_DIRS ui)
  endif()
  korvane_sources(srcs ${K_DIRS})
  add_library(korvane_${name}_ui STATIC ${srcs})
  set_target_properties(korvane_${name}_ui PROPERTIES AUTOMOC ON)
  target_include_directories(korvane_${name}_ui PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(korvane_${name}_ui PUBLIC ${K_DEPS} Qt6::Widgets)
endfunction()

function(korvane_tests name)
  cmake_parse_arguments(K "" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(test_${name} ${srcs})
  target_link_libraries(test_${name} PRIVATE ${K_DEPS} korvane_testsupport GTest::gtest_main GTest::gmock)
  target_compile_definitions(test_${name} PRIVATE KORVANE_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data")
  # A test passes when it says so at its end: a program that ends early
  # with a success code (the end of the program reached from a test) fails.
  gtest_discover_tests(test_${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" PASS_REGULAR_EXPRESSION "PASSED  ] 1 test")
endfunction()

function(korvane_qt_tests name)
  cmake_parse_arguments(K "" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/ui/*.cpp)
  foreach(src IN LISTS srcs)
    get_filename_component(base ${src} NAME_WE)
    set(t qtest_${name}_${base})
    add_executable(${t} ${src})
    set_target_properties(${t} PROPERTIES AUTOMOC ON)
    target_link_libraries(${t} PRIVATE ${K_DEPS} korvane_testsupport Qt6::Test Qt6::Widgets)
    target_compile_definitions(${t} PRIVATE KORVANE_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data")
    add_test(NAME ${t} COMMAND ${t})
    set_tests_properties(${t} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
      PASS_REGULAR_EXPRESSION "Totals: [0-9]+ passed, 0 failed")
  endforeach()
endfunction()
