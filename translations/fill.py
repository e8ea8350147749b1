#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fills the .ts files that lupdate wrote with the translations kept in
translations/memory/<language>.json, and fails when a text has none.

usage: fill.py MEMORY_DIR FILE.ts...

The memory holds, per language, an array of {"en", "tr", "note"}: the
English text exactly as the program has it, its translation, and a note for
translators. A text that counts (its "%n" has plural forms) has a list of
forms as its translation, in the language's order (one, then many, for the
four languages here). A .ts file's language comes from its name
(brenvola_de.ts); English has only the plural forms. Every message gets the
memory's translation and loses its "unfinished" mark. A text of the memory
that no message uses any more is named, so that it can be taken out.
"""

import json
import pathlib
import re
import sys
import xml.etree.ElementTree as ElementTree


def memory_of(folder: pathlib.Path, language: str) -> dict:
    entries = json.loads((folder / f"{language}.json").read_text(encoding="utf-8"))
    return {entry["en"]: entry["tr"] for entry in entries}


def fill(ts_path: pathlib.Path, memory: dict) -> tuple:
    tree = ElementTree.parse(ts_path)
    missing = []
    used = set()
    for message in tree.iter("message"):
        source = message.findtext("source")
        used.add(source)
        translation = message.find("translation")
        if translation is None:
            translation = ElementTree.SubElement(message, "translation")
        if source not in memory:
            missing.append(source)
            continue
        wanted = memory[source]
        if message.get("numerus") == "yes":
            if not isinstance(wanted, list):
                missing.append(source + " (plural forms)")
                continue
            for form in list(translation):
                translation.remove(form)
            translation.text = None
            for text in wanted:
                ElementTree.SubElement(translation, "numerusform").text = text
        else:
            translation.text = wanted
        translation.attrib.pop("type", None)
    tree.write(ts_path, encoding="utf-8", xml_declaration=True)
    # lupdate and Qt Linguist write the doctype; ElementTree drops it.
    text = ts_path.read_text(encoding="utf-8")
    text = re.sub(r"^<\?xml[^>]*\?>\n?", '<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n', text)
    ts_path.write_text(text if text.endswith("\n") else text + "\n", encoding="utf-8")
    return missing, [source for source in memory if source not in used]


def main() -> int:
    if len(sys.argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    folder = pathlib.Path(sys.argv[1])
    failed = False
    for name in sys.argv[2:]:
        path = pathlib.Path(name)
        language = path.stem.rsplit("_", 1)[-1]
        missing, unused = fill(path, memory_of(folder, language))
        for source in missing:
            print(f"{path.name}: no translation for {source!r}", file=sys.stderr)
        for source in unused:
            print(f"{language}.json: no longer used: {source!r}", file=sys.stderr)
        failed = failed or bool(missing)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
