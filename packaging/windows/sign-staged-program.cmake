# Run by CPack (CPACK_PRE_BUILD_SCRIPTS) once it has staged the files of a
# package and before it packs them: when the release is given a code-signing
# certificate (VELMORA_CODESIGN_PKCS12, see scripts/windows/sign.sh), the
# staged velmora.exe is signed, so that the program inside the zip and the
# installer carries the signature. Without a certificate nothing changes.
if("$ENV{VELMORA_CODESIGN_PKCS12}" STREQUAL "")
    return()
endif()
set(program ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/velmora.exe)
if(NOT EXISTS ${program})
    message(FATAL_ERROR "No velmora.exe to sign in ${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
endif()
execute_process(COMMAND bash ${CPACK_VELMORA_SIGN_SCRIPT} ${program} COMMAND_ERROR_IS_FATAL ANY)
