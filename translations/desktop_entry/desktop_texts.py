#!/usr/bin/env python3
"""The texts a desktop shows about Velmora outside its window: the desktop
entry's Name, GenericName, Comment and Keywords (ui/velmora.desktop), the
AppStream metadata's name, summary, description paragraphs and screenshot
caption (packaging/velmora.metainfo.xml.in) and the compressed PGN type's
comment (packaging/velmora.mime.xml). Those files are the one place their
English lives; the catalogs velmora_desktop_entry_<language>.ts translate them.

Run by translations/update.sh, it prints the texts as QT_TRANSLATE_NOOP3 lines,
which update.sh hands to lupdate in a file of its own: a text changed in those
files is thus unfinished in every catalog, and check_translations.py fails
until it is translated.

    desktop_texts.py SOURCE_FOLDER
"""

import pathlib
import re
import sys
import xml.etree.ElementTree as ET

DESKTOP_ENTRY = "ui/velmora.desktop"
METAINFO = "packaging/velmora.metainfo.xml.in"
MIME_TYPES = "packaging/velmora.mime.xml"

# The desktop entry's keys that a desktop shows in the user's language.
DESKTOP_KEYS = ("Name", "GenericName", "Comment", "Keywords")
# The AppStream elements that carry text for people, in the metadata's order.
METAINFO_ELEMENTS = ("name", "summary", "p", "caption")
MIME = "{http://www.freedesktop.org/standards/shared-mime-info}"

# What the translator is told beside a text, by (context, key).
NOTES = {
    ("DesktopEntry", "Name"): "The program's name in the desktop's menu; "
                              "keep it as it is unless the language writes it in its own letters.",
    ("DesktopEntry", "GenericName"): "What the program is, shown beside or below its name in menus.",
    ("DesktopEntry", "Comment"): "The menu's tooltip: what the program does, as one short sentence.",
    ("DesktopEntry", "Keywords"): "Words a search of the desktop's menu finds the program by, "
                                  "each followed by a semicolon: the words a chess player of the "
                                  "language would type, not a word-for-word list.",
    ("AppStream", "name"): "The program's name in software centres; keep it unless the language "
                           "writes it in its own letters.",
    ("AppStream", "summary"): "One line under the name in software centres, without a full stop.",
    ("AppStream", "p"): "A paragraph of the program's description in software centres.",
    ("AppStream", "caption"): "The caption of the screenshot in software centres.",
    ("MimeType", "comment"): "The name a file manager gives a file of this type.",
}


def flattened(text):
    """A text of an XML element as readers show it: its runs of XML's white
    space (blank, tab, line ends) as one space; a no-break space stays."""
    return re.sub(r"[ \t\r\n]+", " ", text or "").strip(" ")


def desktop_entry_texts(path):
    """(key, text) of the desktop entry's translatable keys, in its order."""
    found = []
    for line in path.read_text(encoding="utf-8").splitlines():
        key, equals, value = line.partition("=")
        if equals and key in DESKTOP_KEYS:
            found.append((key, value))
    return found


def metainfo_texts(path):
    """(element, text) of the metadata's texts for people, in its order."""
    root = ET.parse(path).getroot()
    return [(element.tag, flattened("".join(element.itertext())))
            for element in root.iter() if element.tag in METAINFO_ELEMENTS
            and "{http://www.w3.org/XML/1998/namespace}lang" not in element.attrib]


def mime_texts(path):
    root = ET.parse(path).getroot()
    return [("comment", flattened(element.text)) for element in root.iter(MIME + "comment")
            if "{http://www.w3.org/XML/1998/namespace}lang" not in element.attrib]


def texts(source):
    """(context, key, English text) of every text, desktop entry first."""
    source = pathlib.Path(source)
    return ([("DesktopEntry", key, text) for key, text in desktop_entry_texts(source / DESKTOP_ENTRY)]
            + [("AppStream", key, text) for key, text in metainfo_texts(source / METAINFO)]
            + [("MimeType", key, text) for key, text in mime_texts(source / MIME_TYPES)])


def c_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def lupdate_source(source):
    lines = ["// The texts of the desktop entry, the AppStream metadata and the MIME type,",
             "// written by translations/desktop_entry/desktop_texts.py for lupdate.", ""]
    for context, key, text in texts(source):
        lines.append(f"//: {NOTES[(context, key)]}")
        lines.append(f"QT_TRANSLATE_NOOP3({c_string(context)}, {c_string(text)}, {c_string(key)});")
    return "\n".join(lines) + "\n"


def main():
    sys.stdout.write(lupdate_source(sys.argv[1]))


if __name__ == "__main__":
    main()
