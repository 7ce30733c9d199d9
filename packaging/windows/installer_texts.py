#!/usr/bin/env python3
"""Writes the installer's languages for NSIS (an .nsh that NSIS.template.in
includes): Modern UI's language of each language Velmora speaks, English first
(the one shown when the user's display language is none of them), and the
LangStrings of the installer's own texts in each, from the catalogs
translations/installer/velmora_installer_<language>.ts (English from their
sources); %1 becomes VERSION. The uninstaller's Start-menu entry is named in
the language the installer ran in, which the uninstaller's need not be: a
macro deletes it under each language's name.

    installer_texts.py SOURCE_FOLDER VERSION OUTPUT
"""

import pathlib
import sys
import xml.etree.ElementTree as ET


def nsis_languages(source):
    """Each language's Modern UI language (NSIS's "Language files"), English
    first, from the one list of languages (translations/languages.tsv); NSIS
    picks the one of the user's display language, or of its primary language
    (Spanish for es-MX, say)."""
    sys.path.insert(0, str(source / "translations"))
    import languages  # translations/languages.py

    return {language["code"]: language["installer"]
            for language in languages.table(source / "translations" / "languages.tsv")}


def texts(catalog):
    """LangString name (the message's comment) -> (English, translation)."""
    found = {}
    for message in ET.parse(catalog).getroot().iter("message"):
        translation = message.find("translation")
        if translation.get("type") is not None or not translation.text:
            sys.exit(f"{catalog}: \"{message.findtext('source')}\" is not translated")
        found[message.findtext("comment")] = (message.findtext("source"), translation.text)
    return found


def nsis_string(text, version):
    """A quoted NSIS string: $ doubled, quotes and line ends escaped."""
    text = text.replace("%1", version).replace("$", "$$").replace('"', '$\\"')
    return '"' + text.replace("\r", "").replace("\n", "$\\n") + '"'


def main():
    source, version, output = pathlib.Path(sys.argv[1]), sys.argv[2], pathlib.Path(sys.argv[3])
    folder = source / "translations" / "installer"
    nsis_names = nsis_languages(source)
    translated = {language: texts(folder / f"velmora_installer_{language}.ts")
                  for language in list(nsis_names)[1:]}
    english = {name: pair[0] for name, pair in next(iter(translated.values())).items()}
    by_language = {"en": english}
    for language, found in translated.items():
        by_language[language] = {name: pair[1] for name, pair in found.items()}
    lines = ["; Made by packaging/windows/installer_texts.py from translations/installer/."]
    for language in by_language:
        lines.append(f'!insertmacro MUI_LANGUAGE "{nsis_names[language]}"')
    for name in english:
        for language, found in by_language.items():
            nsis = nsis_names[language].upper()
            lines.append(f"LangString {name} ${{LANG_{nsis}}} {nsis_string(found[name], version)}")
    lines.append("!macro VelmoraDeleteUninstallShortcuts FOLDER")
    shortcuts = sorted({found["VelmoraUninstallShortcut"] for found in by_language.values()})
    for shortcut in shortcuts:
        lines.append('  Delete "${FOLDER}\\' + nsis_string(shortcut, version)[1:-1] + '.lnk"')
    lines.append("!macroend")
    # A byte order mark: makensis reads the file as UTF-8 then.
    output.write_text("\ufeff" + "\n".join(lines) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
