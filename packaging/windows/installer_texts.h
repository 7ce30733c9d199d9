// The installer's and uninstaller's own texts (NSIS.template.in, open_with.nsh)
// besides those of NSIS's language files, for lupdate: each is one NSIS
// LangString, named by the comment. installer_texts.py makes the LangStrings
// of every language from the catalogs translations/installer/ at build time.
// %1 is the program's version. This file is read, never compiled.

// The first and the last page's titles.
QT_TRANSLATE_NOOP3("Installer", "Welcome to the setup of Velmora %1", "VelmoraWelcomeTitle")
QT_TRANSLATE_NOOP3("Installer", "Velmora %1 is installed", "VelmoraFinishTitle")
// Asked when an older Velmora is found.
QT_TRANSLATE_NOOP3("Installer",
                   "Velmora is already installed.\n\nDo you want to uninstall the old version "
                   "before installing the new one?",
                   "VelmoraAlreadyInstalled")
QT_TRANSLATE_NOOP3("Installer", "Uninstall failed.", "VelmoraUninstallFailed")
// The uninstaller's entry in the Start menu, beside Velmora's.
QT_TRANSLATE_NOOP3("Installer", "Uninstall", "VelmoraUninstallShortcut")
// The name Explorer gives .pgn files that Velmora is offered for.
QT_TRANSLATE_NOOP3("Installer", "Chess games (PGN)", "VelmoraPgnFileType")
