# A layer is a static library made of whole folders. It may include only its own folders and those of the layers it
# USES, directly or through them; the "layers" test holds every #include to that.

set(VANDORIA_LAYER_RULES ${PROJECT_BINARY_DIR}/layers.txt)
file(WRITE ${VANDORIA_LAYER_RULES} "")

function(vandoria_sources result)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# vandoria_subfolders(RESULT PARENT [EXCEPT name...]): the folders in PARENT, as PARENT/name.
function(vandoria_subfolders result parent)
    cmake_parse_arguments(ARG "" "" "EXCEPT" ${ARGN})
    file(GLOB folders CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${parent}/*)
    list(TRANSFORM ARG_EXCEPT PREPEND ${parent}/)
    list(REMOVE_ITEM folders ${ARG_EXCEPT})
    set(${result} ${folders} PARENT_SCOPE)
endfunction()

# vandoria_visible(RESULT FOLDERS USES): those folders and every folder that the layers USES may see.
function(vandoria_visible result folders uses)
    set(visible ${folders})
    foreach(used IN LISTS uses)
        get_target_property(inherited ${used} VISIBLE_FOLDERS)
        list(APPEND visible ${inherited})
    endforeach()
    list(REMOVE_DUPLICATES visible)
    set(${result} ${visible} PARENT_SCOPE)
endfunction()

# vandoria_rule(FOLDERS VISIBLE): tells the "layers" test that the files of FOLDERS may include only VISIBLE folders.
function(vandoria_rule folders visible)
    list(JOIN visible "|" pattern)
    foreach(folder IN LISTS folders)
        file(APPEND ${VANDORIA_LAYER_RULES} "${CMAKE_CURRENT_SOURCE_DIR}/${folder} ${pattern}\n")
    endforeach()
endfunction()

# vandoria_layer(NAME FOLDERS folder... [USES layer...] [PUBLIC library...] [PRIVATE library...])
function(vandoria_layer name)
    cmake_parse_arguments(LAYER "" "" "FOLDERS;USES;PUBLIC;PRIVATE" ${ARGN})
    vandoria_sources(sources ${LAYER_FOLDERS})
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${LAYER_USES} ${LAYER_PUBLIC} PRIVATE ${LAYER_PRIVATE})

    vandoria_visible(visible "${LAYER_FOLDERS}" "${LAYER_USES}")
    set_target_properties(${name} PROPERTIES VISIBLE_FOLDERS "${visible}")
    vandoria_rule("${LAYER_FOLDERS}" "${visible}")
endfunction()

# vandoria_tests(NAME FOLDERS folder... USES library...): one GoogleTest program, NAME-tests.
function(vandoria_tests name)
    cmake_parse_arguments(TESTS "" "" "FOLDERS;USES" ${ARGN})
    vandoria_sources(sources ${TESTS_FOLDERS})
    add_executable(${name}-tests ${sources} support/LeakCheck.cpp)
    target_include_directories(${name}-tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name}-tests PRIVATE ${TESTS_USES} GTest::gmock GTest::gtest_main)
    set_target_properties(${name}-tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests/bin)
    gtest_discover_tests(${name}-tests TEST_PREFIX "${name}/" DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         NO_PRETTY_VALUES PROPERTIES TIMEOUT 900)
endfunction()

# vandoria_narrow(FOLDER SEES layer...): a folder within a layer that may include only its own files and the folders
# of those layers.
function(vandoria_narrow folder)
    cmake_parse_arguments(NARROW "" "" "SEES" ${ARGN})
    vandoria_visible(visible "${folder}" "${NARROW_SEES}")
    vandoria_rule("${folder}" "${visible}")
endfunction()
