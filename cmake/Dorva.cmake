# Project-wide compiler settings and the two helpers every folder uses.

set(DORVA_WARNINGS -Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers
    -Wno-unused-parameter)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 reports false positives on coroutine frames and std::variant moves.
    list(APPEND DORVA_WARNINGS -Wno-maybe-uninitialized -Wno-dangling-reference
         -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread -Wno-restrict)
endif()

# The sanitizer build links its five dozen test programs against shared project libraries, so
# that each program does not carry its own instrumented copy of the whole client.
set(DORVA_LIBRARY_TYPE STATIC)
if(DORVA_SANITIZE)
    set(DORVA_LIBRARY_TYPE SHARED)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer
                        -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()
if(DORVA_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

# dorva_library(NAME DEPS ...): one library from the sources of the calling folder.
function(dorva_library name)
    cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    add_library(${name} ${DORVA_LIBRARY_TYPE} ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_compile_options(${name} PRIVATE ${DORVA_WARNINGS})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE})
endfunction()

# dorva_test(NAME DEPS ...): one GoogleTest program from the sources of the calling folder.
function(dorva_test name)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    add_executable(${name} ${sources})
    target_compile_options(${name} PRIVATE ${DORVA_WARNINGS})
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock dorva_test_main)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT
        "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy;ASAN_OPTIONS=detect_leaks=1:handle_segv=0;LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/scripts/lsan.supp")
endfunction()

# dorva_bench(NAME DEPS ...): one Google Benchmark program.
function(dorva_bench name)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    add_executable(${name} ${sources})
    target_compile_options(${name} PRIVATE ${DORVA_WARNINGS})
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark dorva_bench_main)
endfunction()

# dorva_add_subdirectories(): every folder below the calling one that has a CMakeLists.txt, in
# name order, so that a new folder joins the build by existing.
function(dorva_add_subdirectories)
    file(GLOB children RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CONFIGURE_DEPENDS
         ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
    list(SORT children)
    foreach(child ${children})
        get_filename_component(folder ${child} DIRECTORY)
        add_subdirectory(${folder})
    endforeach()
endfunction()

# dorva_java_jar(TARGET JAR file SOURCES ... [CLASSPATH dir]): compiles Java sources into a jar.
function(dorva_java_jar target)
    cmake_parse_arguments(ARG "" "JAR;CLASSPATH" "SOURCES" ${ARGN})
    set(classes ${CMAKE_CURRENT_BINARY_DIR}/${target}_classes)
    set(classpath_args)
    if(ARG_CLASSPATH)
        set(classpath_args -classpath ${ARG_CLASSPATH})
    endif()
    add_custom_command(
        OUTPUT ${ARG_JAR}
        COMMAND ${CMAKE_COMMAND} -E rm -rf ${classes}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${classes}
        COMMAND ${Java_JAVAC_EXECUTABLE} --release 11 -nowarn -encoding UTF-8 ${classpath_args}
                -d ${classes} ${ARG_SOURCES}
        COMMAND ${Java_JAR_EXECUTABLE} --create --file ${ARG_JAR} -C ${classes} .
        DEPENDS ${ARG_SOURCES}
        COMMENT "Building ${ARG_JAR}")
    add_custom_target(${target} ALL DEPENDS ${ARG_JAR})
endfunction()
