#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Check the translation memory against the English texts of the program.

Reads the English units straight from the sources (rule panel and step guide,
story, help and about texts, window, menus and accessible texts, error and box
texts) and checks de.json, fr.json and es.json:

- every unit is there exactly once, in the program's order, and nothing else;
- every translation has as many %1 as its English unit (at least one where a
  note allows fewer);
- the numbers of a unit are the same in its translation;
- capital emphasis (TEN, NINE, FIVE, HALF...) is kept, word for word;
- the story paragraphs are broken at word boundaries into lines of at most
  60 characters;
- the help blocks keep their number of lines;
- French puts a non-breaking space before : ; ! ? and inside « »,
  Spanish opens ¡ and ¿.

Run it from anywhere: python3 translations/memory/check.py
"""

import json
import re
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
ROOT = HERE.parent.parent
LANGUAGES = ("de", "fr", "es")
STORY_WIDTH = 60
NBSP = "\u00a0"

# Texts of features being built now; they are not in the sources yet.
NEW_FEATURE_TEXTS = [
    "Practice", "New Exercise", "Clear Sheet", "Digits", "1 Digit", "2 Digits", "3 Digits",
    "4 Digits", "Multipliers", "All", "0, 1 and 2", "5, 6 and 7", "3 and 4", "8 and 9",
    "What I Get Wrong", "Progress", "Save Progress...", "View", "Zoom In", "Zoom Out",
    "Actual Size", "Language", "English", "Deutsch", "Français", "Español",
    "Product, units digit", "Product, tens digit", "Product, hundreds digit",
    "Product, thousands digit", "Product, ten-thousands digit",
    "Product, hundred-thousands digit", "Product, millions digit",
    "Product, ten-millions digit", "Product, hundred-millions digit",
    "Multiplicand, units digit", "Multiplicand, tens digit", "Multiplicand, hundreds digit",
    "Multiplicand, thousands digit", "Multiplier digit", "Carried tens from column %1",
    "Ring around the multiplicand digit of column %1", "%1 is not right", "right", "Answer",
]

# Captions and texts in the layout that the program replaces or never shows as
# they are: they are names, not words for the pupil.
LAYOUT_PLACEHOLDERS = {"mnuNumbers", "MemoGuideMe", "MemoAlgorithm", "showanswer", "0"}

# Language names stay in their own language in every translation.
UNTRANSLATED = {"English", "Deutsch", "Français", "Español"}

# Words in capitals that are names, not emphasis.
CAPITAL_NAMES = {"GNU", "GPL", "TAB", "CSV"}


# ---- Reading C++ ---------------------------------------------------------------

TOKEN = re.compile(r'"(?:[^"\\]|\\.)*"|[A-Za-z_][A-Za-z_0-9]*|\S', re.S)


def strip_comments(code):
    out, i = [], 0
    while i < len(code):
        if code.startswith("//", i):
            i = code.find("\n", i)
            i = len(code) if i < 0 else i
        elif code.startswith("/*", i):
            i = code.index("*/", i) + 2
        elif code[i] == '"':
            m = re.compile(r'"(?:[^"\\]|\\.)*"').match(code, i)
            out.append(m.group(0))
            i = m.end()
        elif code[i] == "'":
            m = re.compile(r"'(?:[^'\\]|\\.)*'").match(code, i)
            out.append(m.group(0))
            i = m.end()
        else:
            out.append(code[i])
            i += 1
    return "".join(out)


def unquote(literal):
    body = literal[1:-1]
    escapes = {'"': '"', "\\": "\\", "n": "\n", "t": "\t", "'": "'"}
    out, i = [], 0
    while i < len(body):
        if body[i] == "\\":
            nxt = body[i + 1]
            if nxt == "u":
                out.append(chr(int(body[i + 2:i + 6], 16)))
                i += 6
                continue
            out.append(escapes[nxt])
            i += 2
        else:
            out.append(body[i])
            i += 1
    return "".join(out)


def tokens(code):
    return TOKEN.findall(strip_comments(code))


def string_constants(toks):
    """constexpr std::string_view NAME = "..." "...";"""
    constants = {}
    for i, tok in enumerate(toks):
        if tok == "string_view" and i + 2 < len(toks) and toks[i + 2] in ("=", ";"):
            name = toks[i + 1]
            value, j = [], i + 3
            while toks[i + 2] == "=" and toks[j].startswith('"'):
                value.append(unquote(toks[j]))
                j += 1
            constants[name] = "".join(value)
    return constants


def balanced(toks, start):
    """Index just past the group opened at toks[start]."""
    pairs = {"{": "}", "(": ")", "[": "]"}
    depth = 0
    for i in range(start, len(toks)):
        if toks[i] in pairs:
            depth += 1
        elif toks[i] in pairs.values():
            depth -= 1
            if depth == 0:
                return i + 1
    raise ValueError("unbalanced group")


def pieces_of(group, constants):
    """The comma-separated items of a brace group: joined literals or constants."""
    items, current = [], []
    for tok in group:
        if tok == ",":
            items.append(current)
            current = []
        else:
            current.append(tok)
    if current:
        items.append(current)
    out = []
    for item in items:
        if all(t.startswith('"') for t in item):
            out.append("".join(unquote(t) for t in item))
        elif len(item) == 1 and item[0] in constants:
            out.append(constants[item[0]])
        else:
            raise ValueError("not a text: " + " ".join(item))
    return out


# ---- The English units ---------------------------------------------------------

def rule_units():
    toks = tokens((ROOT / "src/guide/rules.cpp").read_text(encoding="utf-8"))
    constants = string_constants(toks)
    units = []
    for i, tok in enumerate(toks):
        if tok.startswith("RuleFor") and toks[i + 1] == "{":
            end = balanced(toks, i + 1)
            for line in pieces_of(toks[i + 2:end - 1], constants):
                if line:
                    units.append(line)
    return units, toks, constants


def guide_units(toks, constants):
    start = toks.index("Guides")
    start = toks.index("{", start)
    end = balanced(toks, start)
    units = []
    i = start + 1
    while i < end - 1:
        if toks[i] == "{":
            close = balanced(toks, i)
            inner = toks[i + 1:close - 1]
            if inner and "{" not in inner and "." not in inner:
                units.append("%1".join(pieces_of(inner, constants)))
                i = close
                continue
        i += 1
    return units


def qstring_list(code, function):
    start = code.index(function + "()")
    body = code[code.index("return {", start):code.index("};", start)]
    lines = []
    for m in re.finditer(r'QString\(\)|QStringLiteral\(("(?:[^"\\]|\\.)*")\)', body):
        lines.append(unquote(m.group(1)) if m.group(1) else "")
    return lines


def story_units(code):
    lines = qstring_list(code, "storyLines")
    units, block = [], []
    for line in lines + [""]:
        if line == "":
            if block:
                units.append("\n".join(block))
            block = []
        elif line == "The Story of the Brenvola System.":
            units.append(line)
        else:
            block.append(line)
    return units


def help_units(code):
    lines = qstring_list(code, "helpLines")
    units, block = [], []
    for line in lines + [""]:
        if line in ("", " "):
            if block:
                units.append("\n".join(block))
            block = []
        else:
            block.append(line)
    return units


def page_text_units(code):
    rest = code[code.index("QStringList storyHeaderLines"):]
    units = []
    for m in re.finditer(r'QStringLiteral\(((?:\s*"(?:[^"\\]|\\.)*")+)\)', rest):
        units.append("".join(unquote(s) for s in re.findall(r'"(?:[^"\\]|\\.)*"', m.group(1))))
    return units


def layout_units():
    code = strip_comments((ROOT / "src/ui/mainlayout.cpp").read_text(encoding="utf-8"))
    units = []
    for m in re.finditer(r'\.(caption|text|accessibleName|accessibleDescription)\s*=\s*("(?:[^"\\]|\\.)*")',
                         code):
        text = unquote(m.group(2))
        if text not in LAYOUT_PLACEHOLDERS:
            units.append(text)
    return units


def error_units():
    code = strip_comments((ROOT / "src/engine/convert.cpp").read_text(encoding="utf-8"))
    units = []
    for m in re.finditer(r'runtime_error\((.*?)\)\s*\{', code, re.S):
        call = re.sub(r"'(?:[^'\\]|\\.)*'", "", m.group(1))
        literals = [unquote(s) for s in re.findall(r'"(?:[^"\\]|\\.)*"', call)]
        if "quotedForMessage" in call:
            # '"' + quotedForMessage(text) + "\" is an invalid integer"
            units.append('"%1' + "".join(literals))
        else:
            units.append("".join(literals))
    return units


def box_units():
    units = []
    form = strip_comments((ROOT / "src/ui/form.cpp").read_text(encoding="utf-8"))
    for path in sorted((ROOT / "src/app").glob("*.cpp")):
        code = strip_comments(path.read_text(encoding="utf-8"))
        for m in re.finditer(r'(?:showMessage|showError|setApplicationDisplayName)\(QStringLiteral\(("(?:[^"\\]|\\.)*")\)',
                             code):
            units.append(unquote(m.group(1)))
    for m in re.finditer(r'\btr\(("(?:[^"\\]|\\.)*")\)', form):
        units.append(unquote(m.group(1)))
    return units


def english_units():
    """Every unit in the order of the program, each once, with its kind."""
    pagetexts = (ROOT / "src/ui/pagetexts.cpp").read_text(encoding="utf-8")
    rules, toks, constants = rule_units()
    ordered = []
    for kind, units in (
        ("layout", layout_units()),
        ("story", story_units(pagetexts)),
        ("help", help_units(pagetexts)),
        ("page", page_text_units(pagetexts)),
        ("rule", rules),
        ("guide", guide_units(toks, constants)),
        ("error", error_units()),
        ("box", box_units()),
        ("new", NEW_FEATURE_TEXTS),
    ):
        for unit in units:
            ordered.append((kind, unit))
    seen, out = set(), []
    for kind, unit in ordered:
        if unit not in seen:
            seen.add(unit)
            out.append((kind, unit))
    return out


# ---- Checks ---------------------------------------------------------------------

def numbers(text):
    return sorted(re.findall(r"(?<!%)\d+", text))


def capitals(text):
    words = re.findall(r"\b[^\W\d_]{2,}\b", text)
    return [w for w in words if w.isupper() and w not in CAPITAL_NAMES]


def check_story(tr, problems, where):
    for line in tr.split("\n"):
        if len(line) > STORY_WIDTH:
            problems.append(f"{where}: story line over {STORY_WIDTH} characters: {line!r}")
        if line != line.strip(" "):
            problems.append(f"{where}: story line with a blank at an end: {line!r}")
    lines = tr.split("\n")
    for first, second in zip(lines, lines[1:]):
        word = second.split(" ")[0]
        if len(first) + 1 + len(word) <= STORY_WIDTH:
            problems.append(f"{where}: the line could take the next word {word!r}: {first!r}")


def check_french(tr, problems, where):
    for m in re.finditer(r"(.)([:;!?»])", tr):
        if m.group(2) == ":" and re.match(r"\d", tr[m.end():m.end() + 1] or "x"):
            continue
        if m.group(1) not in (NBSP, "\u202f") and not (m.group(2) in "!?" and m.group(1) in "!?"):
            problems.append(f"{where}: no non-breaking space before {m.group(2)!r}: {tr!r}")
    for m in re.finditer(r"«(.)", tr):
        if m.group(1) != NBSP:
            problems.append(f"{where}: no non-breaking space after «: {tr!r}")
    if "\u202f" in tr:
        problems.append(f"{where}: narrow no-break space; this memory uses U+00A0 throughout")


def check_spanish(tr, problems, where):
    for sentence in re.split(r"(?<=[.!?])\s+", tr):
        if sentence.endswith("!") and "¡" not in sentence:
            problems.append(f"{where}: '!' without '¡': {sentence!r}")
        if sentence.endswith("?") and "¿" not in sentence:
            problems.append(f"{where}: '?' without '¿': {sentence!r}")


def check_language(lang, units, problems):
    path = HERE / f"{lang}.json"
    entries = json.loads(path.read_text(encoding="utf-8"))
    keys = [e["en"] for e in entries]
    for e in entries:
        if set(e) - {"en", "tr", "note"} or not isinstance(e.get("tr"), str) or not e["tr"]:
            problems.append(f"{lang}: malformed entry {e!r}")
    duplicates = {k for k in keys if keys.count(k) > 1}
    for k in duplicates:
        problems.append(f"{lang}: unit twice: {k!r}")
    expected = [u for _, u in units]
    missing = [u for u in expected if u not in keys]
    extra = [k for k in keys if k not in expected]
    for u in missing:
        problems.append(f"{lang}: missing unit {u!r}")
    for k in extra:
        problems.append(f"{lang}: unit not in the program {k!r}")
    if not missing and not extra and not duplicates and keys != expected:
        problems.append(f"{lang}: units not in the program's order")
    kinds = {unit: kind for kind, unit in units}
    for e in entries:
        en, tr, note = e["en"], e.get("tr", ""), e.get("note", "")
        where = f"{lang}: {en[:50]!r}"
        need, have = en.count("%1"), tr.count("%1")
        if have != need and not (need and have >= 1 and "%1" in note):
            problems.append(f"{where}: %1 {have} times, English {need}")
        if numbers(en) != numbers(tr):
            problems.append(f"{where}: numbers {numbers(tr)} instead of {numbers(en)}")
        if len(capitals(en)) != len(capitals(tr)):
            problems.append(f"{where}: capitals {capitals(tr)} for {capitals(en)}")
        if en in UNTRANSLATED and tr != en:
            problems.append(f"{where}: a language name stays as it is")
        kind = kinds.get(en)
        if kind == "story":
            check_story(tr, problems, where)
        elif "\n" in tr:
            if kind != "help":
                problems.append(f"{where}: line break outside the story and help")
        if kind == "help" and en.count("\n") != tr.count("\n") and "lines" not in note:
            problems.append(f"{where}: {tr.count(chr(10)) + 1} lines for {en.count(chr(10)) + 1}")
        if lang == "fr":
            check_french(tr, problems, where)
        if lang == "es":
            check_spanish(tr, problems, where)
    return len(entries)


def main():
    units = english_units()
    problems = []
    counts = {}
    for lang in LANGUAGES:
        counts[lang] = check_language(lang, units, problems)
    for p in problems:
        print(p)
    by_kind = {}
    for kind, _ in units:
        by_kind[kind] = by_kind.get(kind, 0) + 1
    print(f"{len(units)} English units ({', '.join(f'{k} {n}' for k, n in by_kind.items())})")
    print(", ".join(f"{lang} {n}" for lang, n in counts.items()))
    print(f"{len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    if len(sys.argv) > 1 and sys.argv[1] == "--list":
        for kind, unit in english_units():
            print(kind, json.dumps(unit, ensure_ascii=False))
        sys.exit(0)
    sys.exit(main())
