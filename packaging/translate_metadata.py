#!/usr/bin/env python3
"""Writes the desktop entry, the AppStream metadata and the MIME type with
every language's translations of their texts beside the English ones, from the
catalogs translations/desktop_entry/velmora_desktop_entry_<language>.ts:
Name[de]=... after Name=..., <summary xml:lang="de"> after <summary>. A text
that a catalog leaves unfinished, or translates as the English, is left out:
the desktop falls back to the English one. The languages come in sorted order,
so that the same catalogs always give the same bytes.

    translate_metadata.py CATALOGS LANGUAGES IN OUT [IN OUT ...]

CATALOGS is the catalogs' prefix, LANGUAGES a ;-separated list; each IN is a
desktop entry (.desktop) or an XML file (AppStream, MIME), written to OUT.
"""

import pathlib
import re
import sys
import textwrap
import xml.etree.ElementTree as ET
from xml.sax.saxutils import escape

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "translations" / "desktop_entry"))
import desktop_texts  # noqa: E402

# The XML elements whose text is translated, and the catalogs' context for them.
XML_ELEMENTS = {"component": ("AppStream", desktop_texts.METAINFO_ELEMENTS),
                "mime-info": ("MimeType", ("comment",))}
WIDTH = 80


def translations(prefix, language):
    """(context, English, key) -> the finished translation in one catalog."""
    found = {}
    for context in ET.parse(f"{prefix}_{language}.ts").getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation.get("type") is None and translation.text:
                found[(name, message.findtext("source"), message.findtext("comment") or "")] = \
                    translation.text
    return found


def wanted(catalogs, context, text, key):
    """(language, translation) of one text, where it says something the English does not."""
    for language, found in catalogs:
        translated = found.get((context, text, key))
        if translated is not None and translated != text:
            if "\n" in translated:
                sys.exit(f"{language}: a translation of \"{text}\" spans lines")
            yield language, translated


def desktop_entry(text, catalogs):
    lines = []
    for line in text.splitlines():
        lines.append(line)
        key, equals, value = line.partition("=")
        if equals and key in desktop_texts.DESKTOP_KEYS:
            lines += [f"{key}[{language}]={translated}"
                      for language, translated in wanted(catalogs, "DesktopEntry", value, key)]
    return "\n".join(lines) + "\n"


def xml_file(text, catalogs):
    root = re.search(r"<(component|mime-info)\b", text).group(1)
    context, elements = XML_ELEMENTS[root]
    pattern = re.compile(r"^([ \t]*)<(%s)>(.*?)</\2>" % "|".join(elements), re.M | re.S)

    def translated(match):
        indent, tag, inner = match.groups()
        english = desktop_texts.flattened("".join(ET.fromstring(f"<x>{inner}</x>").itertext()))
        added = [match.group(0)]
        for language, translation in wanted(catalogs, context, english, tag):
            opening, closing = f'<{tag} xml:lang="{language}">', f"</{tag}>"
            if "\n" in inner:
                # A paragraph laid out as the English one: on lines of its own.
                body = textwrap.wrap(escape(translation), WIDTH - len(indent) - 2,
                                     break_long_words=False, break_on_hyphens=False)
                added.append(f"{indent}{opening}\n"
                             + "".join(f"{indent}  {line}\n" for line in body)
                             + f"{indent}{closing}")
            else:
                added.append(f"{indent}{opening}{escape(translation)}{closing}")
        return "\n".join(added)

    return pattern.sub(translated, text)


def main():
    prefix, languages, files = sys.argv[1], sorted(sys.argv[2].split(";")), sys.argv[3:]
    catalogs = [(language, translations(prefix, language)) for language in languages]
    for source, target in zip(files[::2], files[1::2]):
        text = pathlib.Path(source).read_text(encoding="utf-8")
        write = desktop_entry if source.endswith(".desktop") else xml_file
        pathlib.Path(target).write_text(write(text, catalogs), encoding="utf-8")


if __name__ == "__main__":
    main()
