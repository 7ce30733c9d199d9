# Writes the tables of Unicode's canonical decomposition that
# canonical_decomposition.cpp includes, from Unicode's UnicodeData.txt:
#   DECOMPOSITIONS: { code point, { first, second } } for every canonical
#     decomposition mapping (field 5 without a "<tag>"; one or two code points)
#   COMBINING_CLASSES: { code point, class } for every code point whose
#     canonical combining class (field 3) is not 0
# Both in the file's order, which is by code point.
#   cmake -DINPUT=UnicodeData.txt -DDECOMPOSITIONS=a.inc -DCOMBINING_CLASSES=b.inc
#         -P canonical_decomposition_table.cmake
file(STRINGS "${INPUT}" mapped REGEX "^[0-9A-F]+;[^;]*;[^;]*;[0-9]+;[^;]*;[0-9A-F]")
set(table "")
foreach(line IN LISTS mapped)
    string(REGEX MATCH "^([0-9A-F]+);[^;]*;[^;]*;[0-9]+;[^;]*;([0-9A-F]+)( ([0-9A-F]+))?;" _
           "${line}")
    set(second "0")
    if(CMAKE_MATCH_4)
        set(second "0x${CMAKE_MATCH_4}")
    endif()
    string(APPEND table "{0x${CMAKE_MATCH_1}, {0x${CMAKE_MATCH_2}, ${second}}},\n")
endforeach()

file(STRINGS "${INPUT}" marks REGEX "^[0-9A-F]+;[^;]*;[^;]*;[1-9][0-9]*;")
set(classes "")
foreach(line IN LISTS marks)
    string(REGEX MATCH "^([0-9A-F]+);[^;]*;[^;]*;([0-9]+);" _ "${line}")
    string(APPEND classes "{0x${CMAKE_MATCH_1}, ${CMAKE_MATCH_2}},\n")
endforeach()

list(LENGTH mapped mapped_count)
list(LENGTH marks marks_count)
if(mapped_count LESS 1000 OR marks_count LESS 500)
    message(FATAL_ERROR "${INPUT} holds only ${mapped_count} canonical decompositions and "
                        "${marks_count} combining marks: is it Unicode's UnicodeData.txt?")
endif()
foreach(pair IN ITEMS "DECOMPOSITIONS;table" "COMBINING_CLASSES;classes")
    list(GET pair 0 output_variable)
    list(GET pair 1 content_variable)
    set(output "${${output_variable}}")
    file(WRITE "${output}.new" "${${content_variable}}")
    file(COPY_FILE "${output}.new" "${output}" ONLY_IF_DIFFERENT)
    file(REMOVE "${output}.new")
endforeach()
