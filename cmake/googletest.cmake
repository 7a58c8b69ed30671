# Provides the target `googletest`: GoogleTest with its mocks and its `main`.

if(CMAKE_CROSSCOMPILING)
    # Debian has no build of it for Windows, but has the sources.
    set(GOOGLETEST_SOURCE_DIR /usr/src/googletest CACHE PATH "The sources of GoogleTest")
    set(gtest ${GOOGLETEST_SOURCE_DIR}/googletest)
    set(gmock ${GOOGLETEST_SOURCE_DIR}/googlemock)
    add_library(googletest STATIC ${gtest}/src/gtest-all.cc ${gmock}/src/gmock-all.cc ${gmock}/src/gmock_main.cc)
    target_include_directories(googletest SYSTEM PUBLIC ${gtest}/include ${gmock}/include PRIVATE ${gtest} ${gmock})
    target_compile_options(googletest PRIVATE -w -O0)
else()
    find_package(GTest REQUIRED)
    add_library(googletest ALIAS GTest::gmock_main)
endif()
