# Writes the tables of Unicode's canonical decomposition that
# canonical_decomposition.cpp includes, from Unicode's UnicodeData.txt, as
# compact as the page's download wants them:
#   DECOMPOSITIONS: { code point, first, second } for every canonical
#     decomposition mapping (field 5 without a "<tag>": one or two code points,
#     second 0 for one), as two arrays: basicDecompositions, the mappings
#     within the Basic Multilingual Plane (16 bits each), and
#     supplementaryDecompositions, the others
#   COMBINING_CLASSES: { first, last, class } for every run of code points of
#     one canonical combining class (field 3) other than 0
# Each in the file's order, which is by code point.
#   cmake -DINPUT=UnicodeData.txt -DDECOMPOSITIONS=a.inc -DCOMBINING_CLASSES=b.inc
#         -P canonical_decomposition_table.cmake
file(STRINGS "${INPUT}" mapped REGEX "^[0-9A-F]+;[^;]*;[^;]*;[0-9]+;[^;]*;[0-9A-F]")
set(basic "")
set(supplementary "")
foreach(line IN LISTS mapped)
    string(REGEX MATCH "^([0-9A-F]+);[^;]*;[^;]*;[0-9]+;[^;]*;([0-9A-F]+)( ([0-9A-F]+))?;" _
           "${line}")
    set(second "0")
    if(CMAKE_MATCH_4)
        set(second "0x${CMAKE_MATCH_4}")
    endif()
    set(row "{0x${CMAKE_MATCH_1}, 0x${CMAKE_MATCH_2}, ${second}},\n")
    string(LENGTH "${CMAKE_MATCH_4}" second_digits)
    string(LENGTH "${CMAKE_MATCH_1}" from_digits)
    string(LENGTH "${CMAKE_MATCH_2}" first_digits)
    if(from_digits GREATER 4 OR first_digits GREATER 4 OR second_digits GREATER 4)
        string(APPEND supplementary "${row}")
    else()
        string(APPEND basic "${row}")
    endif()
endforeach()
set(decompositions "constexpr BasicDecomposition basicDecompositions[] = {\n${basic}};\n"
                   "constexpr Decomposition supplementaryDecompositions[] = {\n${supplementary}};\n")

file(STRINGS "${INPUT}" marks REGEX "^[0-9A-F]+;[^;]*;[^;]*;[1-9][0-9]*;")
set(classes "")
set(run_first "")
foreach(line IN LISTS marks)
    string(REGEX MATCH "^([0-9A-F]+);[^;]*;[^;]*;([0-9]+);" _ "${line}")
    math(EXPR code_point "0x${CMAKE_MATCH_1}")
    set(class "${CMAKE_MATCH_2}")
    set(follows FALSE)
    if(NOT run_first STREQUAL "")
        math(EXPR next "${run_last} + 1")
        if(class EQUAL run_class AND code_point EQUAL next)
            set(follows TRUE)
        endif()
    endif()
    if(follows)
        set(run_last ${code_point})
    else()
        if(NOT run_first STREQUAL "")
            string(APPEND classes "{${run_first}, ${run_last}, ${run_class}},\n")
        endif()
        set(run_first ${code_point})
        set(run_last ${code_point})
        set(run_class ${class})
    endif()
endforeach()
string(APPEND classes "{${run_first}, ${run_last}, ${run_class}},\n")

list(LENGTH mapped mapped_count)
list(LENGTH marks marks_count)
if(mapped_count LESS 1000 OR marks_count LESS 500)
    message(FATAL_ERROR "${INPUT} holds only ${mapped_count} canonical decompositions and "
                        "${marks_count} combining marks: is it Unicode's UnicodeData.txt?")
endif()
foreach(pair IN ITEMS "DECOMPOSITIONS;decompositions" "COMBINING_CLASSES;classes")
    list(GET pair 0 output_variable)
    list(GET pair 1 content_variable)
    set(output "${${output_variable}}")
    file(WRITE "${output}.new" "${${content_variable}}")
    file(COPY_FILE "${output}.new" "${output}" ONLY_IF_DIFFERENT)
    file(REMOVE "${output}.new")
endforeach()
