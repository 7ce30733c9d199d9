# The languages the window speaks besides its source language, English. Each
# has its catalog translations/velmora_<language>.ts; English has one too,
# which holds only its plural forms.
set(VELMORA_LANGUAGES es ru de fr pt_BR tr it pl uk zh_CN ar fa)
set(VELMORA_TS_FILES ${CMAKE_CURRENT_LIST_DIR}/velmora_en.ts)
foreach(language IN LISTS VELMORA_LANGUAGES)
    list(APPEND VELMORA_TS_FILES ${CMAKE_CURRENT_LIST_DIR}/velmora_${language}.ts)
endforeach()
