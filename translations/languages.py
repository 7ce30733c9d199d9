#!/usr/bin/env python3
"""The languages Velmora speaks, read from languages.tsv beside this file, the
one list (its first lines say what each field holds).

As a module: table() gives every language, English first, as a dict of its
fields; translated() the codes of all but English.
As a program, for shell scripts: prints the FIELDs asked for of each language,
apart by tabs, one language a line; --translated leaves English out.

    languages.py [--translated] FIELD...      (code, name, direction, installer, locale)
"""

import pathlib
import sys

FIELDS = ("code", "name", "direction", "installer", "locale")
LIST = pathlib.Path(__file__).resolve().parent / "languages.tsv"


def table(path=LIST):
    languages = []
    for line in path.read_text(encoding="utf-8").splitlines():
        if not line or line.startswith("#"):
            continue
        fields = line.split("\t")
        if len(fields) != len(FIELDS) or fields[2] not in ("ltr", "rtl"):
            raise ValueError(f"{path}: not {len(FIELDS)} fields apart by tabs: {line!r}")
        languages.append(dict(zip(FIELDS, fields)))
    if not languages or languages[0]["code"] != "en":
        raise ValueError(f"{path}: English, the source language, does not come first")
    return languages


def translated(path=LIST):
    return [language["code"] for language in table(path)[1:]]


def main(arguments):
    translated_only = arguments[:1] == ["--translated"]
    fields = arguments[1:] if translated_only else arguments
    if not fields or any(field not in FIELDS for field in fields):
        sys.exit(__doc__.strip().splitlines()[-1].strip())
    for language in table()[1 if translated_only else 0:]:
        print("\t".join(language[field] for field in fields))


if __name__ == "__main__":
    main(sys.argv[1:])
