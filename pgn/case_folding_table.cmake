# Writes the case folding table (case_folding.cpp includes it) from Unicode's
# CaseFolding.txt: one line { code point, { folded code points } } for each
# mapping of status C (common) or F (full), which together are full folding.
#   cmake -DINPUT=CaseFolding.txt -DOUTPUT=case_folding_table.inc -P case_folding_table.cmake
file(STRINGS "${INPUT}" lines REGEX "^[0-9A-F]+; [CF]; ")
set(table "")
foreach(line IN LISTS lines)
    string(REGEX MATCH "^([0-9A-F]+); [CF]; ([0-9A-F ]+);" _ "${line}")
    set(from "${CMAKE_MATCH_1}")
    string(STRIP "${CMAKE_MATCH_2}" to)
    string(REPLACE " " ", 0x" to "${to}")
    string(APPEND table "{0x${from}, {0x${to}}},\n")
endforeach()
list(LENGTH lines count)
if(count LESS 1000)
    message(FATAL_ERROR "${INPUT} holds only ${count} foldings: is it Unicode's CaseFolding.txt?")
endif()
file(WRITE "${OUTPUT}.new" "${table}")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
