#!/usr/bin/env python3
"""Checks every set of catalogs (the window's, the page's, ...), as lrelease does
not: every message of every language is finished, keeps the placeholders of
its source text (%1, %n, %L1, ...), and has as many plural forms as Qt's rules
give the language; every window catalog sets the layout direction that
languages.tsv gives its language; and lupdate, run over the sources, finds no
text that the catalogs lack or have in another form (so a text added without
translation fails).

    check_translations.py LUPDATE SOURCE_FOLDER
"""

import collections
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

import languages as language_list

PLACEHOLDER = re.compile(r"%L?(?:n|\d+)")


def messages(path):
    """(context, source, comment) -> message element, in the file's order."""
    found = collections.OrderedDict()
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            key = (name, message.findtext("source"), message.findtext("comment") or "")
            found[key] = message
    return found


def catalog_sets(folder):
    """The prefixes of the sets of catalogs, each one file a language: the
    window's "velmora", and those in subfolders, "page/velmora_page" say."""
    return sorted(str(path.relative_to(folder))[:-len("_en.ts")]
                  for path in folder.rglob("*_en.ts"))


def placeholders(text):
    return collections.Counter(PLACEHOLDER.findall(text or ""))


def plural_forms(lupdate, language, work):
    """The number of plural forms Qt's rules give language: lupdate makes that
    many for a new plural message."""
    probe = work / "probe.cpp"
    probe.write_text('QCoreApplication::translate("Probe", "%n", nullptr, n);\n')
    catalog = work / f"probe_{language}.ts"
    subprocess.run([lupdate, "-silent", str(probe), "-ts", str(catalog)], check=True)
    message = next(iter(messages(catalog).values()))
    return len(message.find("translation").findall("numerusform"))


def check_catalog(path, language, forms, problems, direction):
    """direction: the layout direction the catalog must set, "ltr" or "rtl"
    (languages.tsv), or None where it sets none."""
    def problem(key, text):
        problems.append(f"{path.name}: {key[0]} \"{key[1]}\": {text}")

    root = ET.parse(path).getroot()
    if root.get("language") != language:
        problems.append(f"{path.name}: language is {root.get('language')}, not {language}")
    found = messages(path)
    for key, message in found.items():
        translation = message.find("translation")
        kind = translation.get("type")
        if kind is not None:
            problem(key, f"{kind}")
            continue
        if message.get("numerus") == "yes":
            texts = [form.text or "" for form in translation.findall("numerusform")]
            if len(texts) != forms:
                problem(key, f"{len(texts)} plural forms where the language has {forms}")
        else:
            texts = [translation.text or ""]
        for text in texts:
            if not text:
                problem(key, "empty translation")
            elif placeholders(text) != placeholders(key[1]):
                problem(key, f"placeholders {sorted(placeholders(text).elements())} "
                             f"where the source has {sorted(placeholders(key[1]).elements())}")
    if language == "en" or direction is None:
        return found
    set_direction = found.get(("QGuiApplication", "QT_LAYOUT_DIRECTION", ""))
    wanted = direction.upper()
    if set_direction is None or set_direction.findtext("translation") != wanted:
        problems.append(f"{path.name}: QT_LAYOUT_DIRECTION is not translated as {wanted}")
    return found


def main():
    lupdate, source = sys.argv[1], pathlib.Path(sys.argv[2]).resolve()
    folder = source / "translations"
    directions = {language["code"]: language["direction"]
                  for language in language_list.table(folder / "languages.tsv")}
    problems = []
    with tempfile.TemporaryDirectory() as temporary:
        work = pathlib.Path(temporary)
        # The catalogs as lupdate brings them up to date with the sources: a
        # text new or changed in the sources is there unfinished.
        updated = work / "updated"
        shutil.copytree(folder, updated)
        subprocess.run(["bash", str(folder / "update.sh"), str(updated)], check=True,
                       env={"LUPDATE": lupdate, "PATH": "/usr/bin:/bin"})
        for prefix in catalog_sets(folder):
            for language, direction in directions.items():
                name = f"{prefix}_{language}.ts"
                if not (folder / name).exists():
                    problems.append(f"{name}: missing")
                    continue
                forms = plural_forms(lupdate, language, work)
                kept = check_catalog(folder / name, language, forms, problems,
                                     direction if prefix == "velmora" else None)
                fresh = check_catalog(updated / name, language, forms, [], None)
                for key in fresh.keys() - kept.keys():
                    problems.append(f"{name}: {key[0]} \"{key[1]}\" is in the sources, not translated")
                for key in kept.keys() - fresh.keys():
                    problems.append(f"{name}: {key[0]} \"{key[1]}\" is no longer in the sources")
    for line in problems:
        print(line)
    if problems:
        print("Translate with linguist; translations/update.sh brings the catalogs up to date.")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
