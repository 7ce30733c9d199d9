# Qt's own catalogs for the window's languages, which the Windows downloads
# carry so that Qt's buttons and dialogs speak the window's language: Debian's
# qt6-translations-l10n, compiled from Qt's translations of the same version
# as the Qt built for Windows. Sets VELMORA_QT_CATALOGS to their files
# (qtbase_de.qm, ...); fails when a language has none or the versions differ.
include(${PROJECT_SOURCE_DIR}/translations/languages.cmake)
set(qt_catalog_folder /usr/share/qt6/translations)
execute_process(COMMAND dpkg-query -W -f=\${Version} qt6-translations-l10n
                OUTPUT_VARIABLE qt_catalogs_version ERROR_QUIET)
string(REGEX REPLACE "^([0-9.]+).*" "\\1" qt_catalogs_version "${qt_catalogs_version}")
if(NOT qt_catalogs_version VERSION_EQUAL Qt6_VERSION)
    message(FATAL_ERROR "Qt's catalogs (qt6-translations-l10n ${qt_catalogs_version}) are not "
                        "those of the Qt built for Windows (${Qt6_VERSION})")
endif()
set(VELMORA_QT_CATALOGS)
foreach(language IN LISTS VELMORA_LANGUAGES)
    set(catalog ${qt_catalog_folder}/qtbase_${language}.qm)
    if(NOT EXISTS ${catalog})
        message(FATAL_ERROR "Qt has no catalog for ${language}: no ${catalog}")
    endif()
    list(APPEND VELMORA_QT_CATALOGS ${catalog})
endforeach()
