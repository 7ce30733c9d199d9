#!/usr/bin/env python3
"""Checks the desktop entry, the AppStream metadata and the MIME type that the
build wrote (translate_metadata.py): every finished translation in the
catalogs that differs from the English stands in them, in its language, beside
the English text it translates, and nothing else is translated.

    translated_metadata_test.py CATALOGS LANGUAGES DESKTOP METAINFO MIME
"""

import pathlib
import sys
import xml.etree.ElementTree as ET

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import translate_metadata  # noqa: E402

LANG = "{http://www.w3.org/XML/1998/namespace}lang"


def desktop_entry_texts(path):
    """(key, language or "", value) of each translatable line."""
    found = set()
    for line in pathlib.Path(path).read_text(encoding="utf-8").splitlines():
        key, equals, value = line.partition("=")
        name, _, language = key.partition("[")
        if equals and name in translate_metadata.desktop_texts.DESKTOP_KEYS:
            found.add((name, language.rstrip("]"), value))
    return found


def xml_texts(path):
    """(element, language or "", flattened text), and the English text the
    translated element follows."""
    found, english = set(), {}
    last = None
    for element in ET.parse(path).getroot().iter():
        tag = element.tag.rpartition("}")[2]
        text = translate_metadata.desktop_texts.flattened("".join(element.itertext()))
        if LANG in element.attrib:
            found.add((tag, element.get(LANG), text))
            english[(tag, element.get(LANG), text)] = last
        elif tag in translate_metadata.desktop_texts.METAINFO_ELEMENTS + ("comment",):
            last = text
            found.add((tag, "", text))
    return found, english


def main():
    prefix, languages = sys.argv[1], sorted(sys.argv[2].split(";"))
    desktop, metainfo, mime = sys.argv[3:6]
    problems = []
    wanted = {"DesktopEntry": set(), "AppStream": set(), "MimeType": set()}
    for language in languages:
        for (context, english, key), text in translate_metadata.translations(prefix, language).items():
            if text != english:
                wanted[context].add((key, language, text, english))

    shown = desktop_entry_texts(desktop)
    for key, language, text, english in sorted(wanted["DesktopEntry"]):
        if (key, "", english) not in shown:
            problems.append(f"{desktop}: no {key}={english}")
        elif (key, language, text) not in shown:
            problems.append(f"{desktop}: no {key}[{language}]={text}")
    translated = {(key, language) for key, language, _ in shown if language}
    expected = {(key, language) for key, language, _, _ in wanted["DesktopEntry"]}
    problems += [f"{desktop}: {key}[{language}] comes from no catalog"
                 for key, language in sorted(translated - expected)]

    for context, path in (("AppStream", metainfo), ("MimeType", mime)):
        found, follows = xml_texts(path)
        for key, language, text, english in sorted(wanted[context]):
            if (key, "", english) not in found:
                continue  # a text of the template the build left out (the screenshot)
            if (key, language, text) not in found:
                problems.append(f"{path}: no <{key} xml:lang=\"{language}\"> for \"{english}\"")
            elif follows[(key, language, text)] != english:
                problems.append(f"{path}: <{key} xml:lang=\"{language}\"> stands beside "
                                f"\"{follows[(key, language, text)]}\", not \"{english}\"")
        expected = {(key, language, text) for key, language, text, _ in wanted[context]}
        problems += [f"{path}: <{key} xml:lang=\"{language}\"> \"{text}\" comes from no catalog"
                     for key, language, text in sorted(k for k in found if k[1]) if
                     (key, language, text) not in expected]
    for line in problems:
        print(line)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
