; Velmora under "Open with" for PGN files (collections of chess games), for
; all users or for the user alone as the installer runs (SHCTX). The file type
; keeps its default program: Velmora is only offered beside it. The uninstaller
; takes back exactly what the installer added, and .pgn's own keys only where
; nothing else is left in them.

!macro VelmoraOpenWithChanged
  ; SHCNE_ASSOCCHANGED: Explorer reads the file types again.
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
!macroend

!macro VelmoraRegisterOpenWith
  WriteRegStr SHCTX "Software\Classes\Velmora.pgn" "" "Chess games (PGN)"
  WriteRegStr SHCTX "Software\Classes\Velmora.pgn\DefaultIcon" "" "$INSTDIR\velmora.exe,0"
  WriteRegStr SHCTX "Software\Classes\Velmora.pgn\shell\open\command" "" '"$INSTDIR\velmora.exe" "%1"'
  WriteRegStr SHCTX "Software\Classes\.pgn\OpenWithProgids" "Velmora.pgn" ""
  WriteRegStr SHCTX "Software\Classes\Applications\velmora.exe" "FriendlyAppName" "Velmora"
  WriteRegStr SHCTX "Software\Classes\Applications\velmora.exe\SupportedTypes" ".pgn" ""
  WriteRegStr SHCTX "Software\Classes\Applications\velmora.exe\shell\open\command" "" '"$INSTDIR\velmora.exe" "%1"'
  !insertmacro VelmoraOpenWithChanged
!macroend

!macro VelmoraUnregisterOpenWith
  DeleteRegValue SHCTX "Software\Classes\.pgn\OpenWithProgids" "Velmora.pgn"
  DeleteRegKey /ifempty SHCTX "Software\Classes\.pgn\OpenWithProgids"
  DeleteRegKey /ifempty SHCTX "Software\Classes\.pgn"
  DeleteRegKey SHCTX "Software\Classes\Velmora.pgn"
  DeleteRegKey SHCTX "Software\Classes\Applications\velmora.exe"
  !insertmacro VelmoraOpenWithChanged
!macroend
