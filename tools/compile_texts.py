#!/usr/bin/env python3
"""Checks the text tables under assets/text and compiles them into a C++ source.

Run by the build: compile_texts.py TEXT_DIR OUTPUT.cpp
Fails (exit 1, one line per fault) when a language file misses a key, holds an extra or
misspelt one, holds a key twice, a malformed line, a key with a blank, or a
"LeadLevel"/"nivel" text that is not one word: windows read the level number back from
those labels, so a blank in them breaks the round trip.
"""
import os
import sys

LANGS = ['es', 'en', 'ru', 'fr', 'pt', 'it', 'de', 'zh', 'hi', 'ja', 'ko']
ONE_WORD = {'ingame': ['LeadLevel'], 'interface': ['nivel']}


class Faults(list):
    def add(self, where, what):
        self.append('%s: %s' % (where, what))


def read_keys(path, faults):
    if not os.path.exists(path):
        faults.add(path, 'missing key list')
        return []
    with open(path, encoding='utf-8') as f:
        return [l.rstrip('\n') for l in f if l.strip()]


def unescape(text, where, faults):
    out, i = [], 0
    while i < len(text):
        c = text[i]
        if c == '\\':
            n = text[i + 1] if i + 1 < len(text) else ''
            if n not in ('t', 'n', '\\'):
                faults.add(where, 'unknown escape "\\%s"' % n)
                return text
            out.append({'t': '\t', 'n': '\n', '\\': '\\'}[n])
            i += 2
        else:
            out.append(c)
            i += 1
    return ''.join(out)


def read_table(path, faults):
    rows = []
    if not os.path.exists(path):
        faults.add(path, 'missing file')
        return rows
    try:
        with open(path, 'rb') as f:
            raw = f.read().decode('utf-8')
    except UnicodeDecodeError as e:
        faults.add(path, 'not UTF-8 (%s)' % e)
        return rows
    seen = set()
    for n, line in enumerate(raw.split('\n'), 1):
        if line == '':
            continue
        where = '%s:%d' % (path, n)
        if '\t' not in line:
            faults.add(where, 'no tab between key and text')
            continue
        key, text = line.split('\t', 1)
        if not key or any(c.isspace() for c in key) or not key.isascii():
            faults.add(where, 'bad key "%s" (keys are ASCII words without blanks)' % key)
            continue
        if key in seen:
            faults.add(where, 'key "%s" twice' % key)
            continue
        seen.add(key)
        rows.append((key, unescape(text, where, faults)))
    return rows


def check_keys(path, rows, expected, faults):
    have = [k for k, _ in rows]
    hs, es = set(have), set(expected)
    for k in expected:
        if k not in hs:
            faults.add(path, 'missing key "%s"' % k)
    for k in have:
        if k not in es:
            faults.add(path, 'unexpected key "%s"' % k)


def cpp_string(text):
    out = ['"']
    for b in text.encode('utf-8'):
        c = chr(b)
        if c == '"' or c == '\\':
            out.append('\\' + c)
        elif 32 <= b < 127 and c != '?':
            out.append(c)
        else:
            out.append('\\%03o' % b)
    out.append('"')
    return ''.join(out)


def load(text_dir):
    faults = Faults()
    keys = lambda name: read_keys(os.path.join(text_dir, 'keys', name + '.keys'), faults)
    ingame, missing_hi, only_hi = keys('ingame'), keys('ingame_hindi_missing'), keys('ingame_hindi_only')
    gui, gui_en_only = keys('interface'), keys('interface_english_only')
    dialog, helpk = keys('old_tutorial_dialog'), keys('old_tutorial_help')
    expected = {}
    for lang in LANGS:
        ig = ingame if lang != 'hi' else [k for k in ingame if k not in missing_hi] + only_hi
        expected[('ingame', lang)] = ig
        expected[('interface', lang)] = gui + (gui_en_only if lang == 'en' else [])
    for lang in ('es', 'en'):
        expected[('quips', lang)] = [str(i) for i in range(7)]
        expected[('old_tutorial_dialog', lang)] = dialog
        expected[('old_tutorial_help', lang)] = helpk
    tables = {}
    for (family, lang), exp in expected.items():
        path = os.path.join(text_dir, lang, family + '.tsv')
        rows = read_table(path, faults)
        check_keys(path, rows, exp, faults)
        for k in ONE_WORD.get(family, []):
            for key, text in rows:
                if key == k and (text == '' or any(c.isspace() for c in text)):
                    faults.add(path, '"%s" must be one word without blanks, is "%s"' % (k, text))
        tables[(family, lang)] = rows
    return tables, faults


def emit(tables, out_path):
    lines = ['// Generated from assets/text by tools/compile_texts.py; do not edit.',
             '#include "text/text_data.h"', '', 'namespace text::data {', 'namespace {']
    names = {}
    for (family, lang), rows in sorted(tables.items()):
        name = 'k_%s_%s' % (family, lang)
        names[(family, lang)] = name
        lines.append('constexpr TextEntry %s[] = {' % name)
        for k, t in rows:
            lines.append('    {%s, %s},' % (cpp_string(k), cpp_string(t)))
        lines.append('};')
    lines.append('}  // namespace')
    lines.append('')
    for family, var in (('ingame', 'kInGameTables'), ('interface', 'kInterfaceTables')):
        lines.append('const TextTableData %s[kTableLanguageCount] = {' % var)
        for lang in LANGS:
            n = names[(family, lang)]
            lines.append('    {%s, std::size(%s)},' % (n, n))
        lines.append('};')
    for family, var in (('quips', 'Quips'), ('old_tutorial_dialog', 'OldTutorialDialog'),
                        ('old_tutorial_help', 'OldTutorialHelp')):
        for lang, suffix in (('es', 'Spanish'), ('en', 'English')):
            n = names[(family, lang)]
            lines.append('const TextTableData k%s%s = {%s, std::size(%s)};' % (var, suffix, n, n))
    lines.append('}  // namespace text::data')
    tmp = out_path + '.tmp'
    os.makedirs(os.path.dirname(os.path.abspath(out_path)), exist_ok=True)
    with open(tmp, 'w', encoding='utf-8') as f:
        f.write('\n'.join(lines) + '\n')
    os.replace(tmp, out_path)


def main(argv):
    if len(argv) != 3:
        print('usage: compile_texts.py TEXT_DIR OUTPUT.cpp', file=sys.stderr)
        return 2
    tables, faults = load(argv[1])
    if faults:
        for f in faults:
            print('text tables: ' + f, file=sys.stderr)
        print('text tables: %d fault(s), no tables written' % len(faults), file=sys.stderr)
        return 1
    emit(tables, argv[2])
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
