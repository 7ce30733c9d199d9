# The languages of translations/languages.tsv, the one list, for CMake:
#   VELMORA_LANGUAGES            the codes of those the window speaks besides
#                                its source language, English, in the list's order
#   VELMORA_RIGHT_TO_LEFT_LANGUAGES  those of them written right to left
#   VELMORA_LANGUAGE_TABLE_JSON  every language, English first, as a JSON array
#                                of {"code", "name", "direction"} (the page's build)
#   VELMORA_TS_FILES             the window's catalogs, translations/velmora_<code>.ts;
#                                English has one too, which holds only its plural forms
# A change to the list configures the build again.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/languages.tsv)
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/languages.tsv velmora_language_lines ENCODING UTF-8
     REGEX "^[^#]")
set(VELMORA_LANGUAGES)
set(VELMORA_RIGHT_TO_LEFT_LANGUAGES)
set(VELMORA_LANGUAGE_TABLE_JSON "[]")
set(velmora_language_index 0)
foreach(velmora_language_line IN LISTS velmora_language_lines)
    string(REPLACE "\t" ";" velmora_language_fields "${velmora_language_line}")
    list(LENGTH velmora_language_fields velmora_language_field_count)
    if(NOT velmora_language_field_count EQUAL 5)
        message(FATAL_ERROR "translations/languages.tsv: not five fields apart by tabs: "
                            "${velmora_language_line}")
    endif()
    list(GET velmora_language_fields 0 velmora_language_code)
    list(GET velmora_language_fields 1 velmora_language_name)
    list(GET velmora_language_fields 2 velmora_language_direction)
    if(NOT velmora_language_direction MATCHES "^(ltr|rtl)$" OR velmora_language_name MATCHES "[\"\\\\]")
        message(FATAL_ERROR "translations/languages.tsv: a direction other than ltr or rtl, or a "
                            "name with a quotation mark or backslash: ${velmora_language_line}")
    endif()
    string(JSON VELMORA_LANGUAGE_TABLE_JSON SET "${VELMORA_LANGUAGE_TABLE_JSON}"
           ${velmora_language_index}
           "{\"code\": \"${velmora_language_code}\", \"name\": \"${velmora_language_name}\", \"direction\": \"${velmora_language_direction}\"}")
    math(EXPR velmora_language_index "${velmora_language_index} + 1")
    if(NOT velmora_language_code STREQUAL "en")
        list(APPEND VELMORA_LANGUAGES ${velmora_language_code})
        if(velmora_language_direction STREQUAL "rtl")
            list(APPEND VELMORA_RIGHT_TO_LEFT_LANGUAGES ${velmora_language_code})
        endif()
    endif()
endforeach()
set(VELMORA_TS_FILES ${CMAKE_CURRENT_LIST_DIR}/velmora_en.ts)
foreach(language IN LISTS VELMORA_LANGUAGES)
    list(APPEND VELMORA_TS_FILES ${CMAKE_CURRENT_LIST_DIR}/velmora_${language}.ts)
endforeach()
