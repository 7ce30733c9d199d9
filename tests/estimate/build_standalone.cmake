# Builds the rating logic with nothing but the compiler, the standard library and
# MPFR (with the GMP it needs), links it to a small program (PROGRAM: its file
# name, .exe on Windows) that runs one evaluation, and runs that.
file(GLOB sources ${SOURCE_DIR}/estimate/*.cpp)
file(MAKE_DIRECTORY ${WORK_DIR})
execute_process(
    COMMAND ${CXX} -std=c++20 -Wall -Wextra -Wpedantic -Werror -I${SOURCE_DIR} ${sources}
            ${SOURCE_DIR}/tests/estimate/standalone_main.cpp -o ${WORK_DIR}/${PROGRAM}
            ${TARGET_FLAGS} -lmpfr -lgmp
    RESULT_VARIABLE built)
if(NOT built EQUAL 0)
    message(FATAL_ERROR "the rating logic does not build on its own")
endif()
# EMULATOR runs a cross build's programs (qemu-user); empty natively.
execute_process(COMMAND ${EMULATOR} ${WORK_DIR}/${PROGRAM} RESULT_VARIABLE ran)
if(NOT ran EQUAL 0)
    message(FATAL_ERROR "the standalone evaluation gave the wrong lines")
endif()
