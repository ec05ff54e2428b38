#!/usr/bin/env python3
"""Extracts the game's text rows from the design document into assets/text.

Run by a developer when the design text changes:
    tools/extract_texts.py DESIGN.md [--out assets/text]
It reads the markdown tables and key lists of the text chapters, merges the texts we
wrote ourselves (tools/text_sources/*.tsv) for rows the document leaves open, and writes
one UTF-8 file per table and language plus the key manifests the build checks against,
and src/text/builtin_tables_data.cpp (achievement targets, goal templates, level rows).
It stops when a text is still missing in English or Spanish; ALLOW_GAPS=1 writes the
English text in its place (for drafting only).
"""
import argparse
import os
import re
import sys

QUOTE = r'"((?:[^"\\]|\\.)*)"'


def sections(lines):
    """Splits the document into its top-level chapters keyed by their heading number."""
    out, name, buf = {}, None, []
    for line in lines:
        m = re.match(r'^# Part (\d+\.\d+):', line)
        if m or line.startswith('# '):
            if name:
                out[name] = buf
            name, buf = (m.group(1) if m else line.strip()), []
        else:
            buf.append(line.rstrip('\n'))
    if name:
        out[name] = buf
    return out


def cells(row):
    parts = row.strip().strip('|').split('|')
    return [p.strip() for p in parts]


def quoted(cell):
    return re.findall(QUOTE, cell)


def keys_in(cell):
    ks = re.findall(r'`([A-Za-z0-9_]+)`', cell)
    if not ks:
        ks = re.findall(r'"([A-Za-z0-9_]+)"', cell)
    return ks


def tables(lines):
    """Yields (header, rows) for each markdown table."""
    i = 0
    while i < len(lines):
        if lines[i].startswith('|') and i + 1 < len(lines) and re.match(r'^\|[-| ]+\|$', lines[i + 1].strip()):
            header = cells(lines[i])
            rows = []
            i += 2
            while i < len(lines) and lines[i].startswith('|'):
                rows.append(cells(lines[i]))
                i += 1
            yield header, rows
        else:
            i += 1


class Texts:
    def __init__(self):
        self.en, self.es = {}, {}

    def put(self, key, en, es=None):
        if key not in self.en:
            self.en[key] = en
        if es is not None and key not in self.es:
            self.es[key] = es


def ingame_tables(sec, texts, spanish_empty_means_same):
    for header, rows in tables(sec):
        low = [h.lower() for h in header]
        if 'key' not in low or not any(h.startswith('english') for h in low):
            continue
        ki = low.index('key')
        ei = next(i for i, h in enumerate(low) if h.startswith('english'))
        si = next((i for i, h in enumerate(low) if h.startswith('spanish')), None)
        for row in rows:
            ks = keys_in(row[ki])
            en_cell = row[ei]
            en = quoted(en_cell)
            if not ks or not en:
                continue
            es = None
            m = re.search(r'\(Spanish[^"]*' + QUOTE, en_cell)
            if m:
                es = m.group(1)
            if si is not None and si < len(row):
                q = quoted(row[si])
                if q:
                    es = q[0]
                elif spanish_empty_means_same:
                    es = en[0]
            for k in ks:
                texts.put(k, en[0], es)


def prose_pairs(sec, texts):
    """Key lists of the form `key` ("English"; Spanish "Spanish") or "key" ("English")."""
    body = '\n'.join(l for l in sec if not l.startswith('|'))
    pat = re.compile(r'(?:`([A-Za-z0-9_]+)`|"([A-Za-z0-9_]+)")\s*\(' + QUOTE + r'(?:[^)"]*?Spanish\s*' + QUOTE + r')?')
    for m in pat.finditer(body):
        key = m.group(1) or m.group(2)
        texts.put(key, m.group(3), m.group(4))
    pat2 = re.compile(r'(?:`([A-Za-z0-9_]+)`|"([A-Za-z0-9_]+)")\s+' + QUOTE + r'(?: \(Spanish ' + QUOTE + r'\))?')
    for m in pat2.finditer(body):
        key = m.group(1) or m.group(2)
        texts.put(key, m.group(3), m.group(4))
    # Spanish texts quoted on their own: the Spanish `key` is "text".
    for m in re.finditer(r'the Spanish `([A-Za-z0-9_]+)` is ' + QUOTE, body):
        texts.es.setdefault(m.group(1), m.group(2))
    # Both-form rows: `class` and `rank` (both "Ranking"; Spanish "Clasificación").
    for m in re.finditer(r'`([A-Za-z0-9_]+)` and `([A-Za-z0-9_]+)` \(both ' + QUOTE + r'; Spanish ' + QUOTE, body):
        for k in (m.group(1), m.group(2)):
            texts.put(k, m.group(3), m.group(4))
    # Text-before-key form used for significant blanks: "Level " (`status`).
    for line in sec:
        if 'Blanks at the ends' not in line:
            continue
        en_part, _, es_part = line.partition('Spanish')
        for m in re.finditer(QUOTE + r' \(`([A-Za-z0-9_]+)`\)', en_part):
            texts.put(m.group(2), m.group(1))
        for m in re.finditer(QUOTE + r' \(`([A-Za-z0-9_]+)`\)', es_part):
            texts.es.setdefault(m.group(2), m.group(1))


def achievements(sec, texts):
    rows = []
    for header, trows in tables(sec):
        if header[:3] != ['n', 'Description', 'Title']:
            continue
        for r in trows:
            n = int(r[0])
            d, t = quoted(r[1])[0], quoted(r[2])[0]
            texts.put('Achivement_%d' % n, d)
            texts.put('Achivement_%d_t' % n, t)
            rows.append((n, int(r[3]), int(r[4])))
    return rows


def gui_keys(sec):
    """The interface keys grouped by screen, and the English-only keys."""
    keys, english_only = [], []
    for line in sec:
        if not line.startswith('- '):
            continue
        if line.startswith('- Only in the English table'):
            english_only += re.findall(r'"([A-Za-z0-9_]+)"', line.split(':', 1)[1])
            continue
        if ':' not in line:
            continue
        head, tail = line.split(':', 1)
        found = re.findall(r'"([A-Za-z0-9_]+)"', tail)
        for k in found:
            if k not in keys:
                keys.append(k)
    return keys, english_only


def gui_rows(sec, texts):
    for header, rows in tables(sec):
        if header[:3] != ['Key', 'English', 'Spanish']:
            continue
        for r in rows:
            ks = keys_in(r[0])
            en = quoted(r[1])
            es = quoted(r[2])
            if not en:
                continue
            for k in ks:
                texts.put(k, en[0], es[0] if es else None)


def quips(sec):
    en, es = [], []
    for header, rows in tables(sec):
        if header[0] != 'Index':
            continue
        for r in rows:
            es.append(quoted(r[1])[0])
            en.append(quoted(r[2])[0])
    return en, es


def listed_keys(sec, marker):
    for line in sec:
        if marker in line:
            tail = line.split('Keys', 1)[1] if 'Keys' in line else line
            return re.findall(r'"([A-Za-z0-9]+)"', tail.split(':', 1)[1])
    return []


def key_rows(sec, texts):
    for header, rows in tables(sec):
        if header[:2] != ['Key', 'English']:
            continue
        for r in rows:
            for k in keys_in(r[0]):
                texts.put(k, quoted(r[1])[0])


def hindi_lists(sec):
    missing, only = [], {}
    for line in sec:
        if line.startswith('- The Hindi table `inGameTextHI` holds 158'):
            head = line.split('lacks these 38:', 1)[1].split('; and it holds', 1)[0]
            missing = re.findall(r'`([A-Za-z0-9_]+)`', head)
            for m in re.finditer(r'"(fly\d)" ' + QUOTE, line):
                only[m.group(1)] = m.group(2)
    return missing, only


def english_kept(sec):
    for line in sec:
        if line.startswith('- For 27 keys'):
            return re.findall(r'`([A-Za-z0-9_]+)`', line.split(':', 1)[1])
    return []


def read_tsv(path):
    rows = {}
    if not os.path.exists(path):
        return rows
    with open(path, encoding='utf-8') as f:
        for line in f:
            line = line.rstrip('\n')
            if not line or line.startswith('#'):
                continue
            key, _, text = line.partition('\t')
            rows[key] = unescape(text)
    return rows


def escape(text):
    return text.replace('\\', '\\\\').replace('\t', '\\t').replace('\n', '\\n')


def unescape(text):
    out, i = [], 0
    while i < len(text):
        c = text[i]
        if c == '\\' and i + 1 < len(text):
            n = text[i + 1]
            out.append({'t': '\t', 'n': '\n', '\\': '\\'}.get(n, '\\' + n))
            i += 2
        else:
            out.append(c)
            i += 1
    return ''.join(out)


def write_table(path, keys, table):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'w', encoding='utf-8') as f:
        for k in keys:
            f.write('%s\t%s\n' % (k, escape(table[k])))


def write_keys(path, keys):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'w', encoding='utf-8') as f:
        for k in keys:
            f.write(k + '\n')


def extract(doc_path):
    with open(doc_path, encoding='utf-8') as f:
        secs = sections(f.readlines())
    ingame = Texts()
    p104, p106 = secs['8.104'], secs['8.106']
    ach = achievements(secs['8.105'], ingame)
    ingame_tables(p104, ingame, spanish_empty_means_same=False)
    ingame_tables(p106, ingame, spanish_empty_means_same=True)
    key_rows(p104, ingame)
    prose_pairs(p104, ingame)
    prose_pairs(p106, ingame)
    missing_hi, only_hi = hindi_lists(p106)
    gui = Texts()
    p102 = secs['8.102']
    gkeys, gonly = gui_keys(p102)
    gui_rows(p102, gui)
    qen, qes = quips(p102)
    dialog = listed_keys(p102, 'Keys, in pairs')
    helpk = listed_keys(p102, 'Keys: "tc1a"')
    old_dialog, old_help = Texts(), Texts()
    for header, rows in tables(p102):
        if header == ['Key', 'English']:
            for r in rows:
                k = keys_in(r[0])[0]
                (old_dialog if k in dialog else old_help).put(k, quoted(r[1])[0])
    return dict(ingame=ingame, ach=ach, missing_hi=missing_hi, only_hi=only_hi, gui=gui, gkeys=gkeys,
                gonly=gonly, qen=qen, qes=qes, dialog=dialog, helpk=helpk, old_dialog=old_dialog,
                old_help=old_help, english_kept=english_kept(p106), sections=secs)


def shared_rows(sec, ingame_en):
    """Interface texts of the keys that both families of tables hold."""
    out = {}
    for header, rows in tables(sec):
        if header[:3] != ['Key', 'In-game table', 'Interface table']:
            continue
        for r in rows:
            gui = quoted(r[2])
            for k in keys_in(r[0]):
                out[k] = gui[0] if gui else ingame_en[k]
    return out


def spanish_achievements(sec):
    """The Spanish achievement texts that the chapter quotes."""
    body = ' '.join(sec)
    es = {}
    m = re.search(r'the title of (\d+) is the same as its description, ' + QUOTE, body)
    if m:
        es['Achivement_%s' % m.group(1)] = es['Achivement_%s_t' % m.group(1)] = m.group(2)
    for m in re.finditer(r'the description of (\d+) is ' + QUOTE, body):
        es['Achivement_%s' % m.group(1)] = m.group(2)
    for m in re.finditer(r'[Tt]he (?:Spanish )?title of (\d+) is ' + QUOTE, body):
        es['Achivement_%s_t' % m.group(1)] = m.group(2)
    for m in re.finditer(r'the Spanish description of (\d+) reads ' + QUOTE, body):
        es['Achivement_%s' % m.group(1)] = m.group(2)
    # The names list follows the order: title 23, description 9, 33, 34, titles 28, 32.
    m = re.search(r'use the same names as the English \(([^)]*)\)', body)
    if m:
        names = quoted(m.group(1))
        for key, text in zip(['23_t', '9', '33', '34', '28_t', '32_t'], names):
            es['Achivement_' + key] = text
    return es


LANGS = ['es', 'en', 'ru', 'fr', 'pt', 'it', 'de', 'zh', 'hi', 'ja', 'ko']
# Keys whose Spanish text is the English one (names and a few untranslated labels).
SPANISH_KEEPS_ENGLISH = ['c_Clocks', 'cMode', 'c_Coins2', 'PPTC_subTitle',
                         'r_plane', 'r_shield', 'r_driller', 'nameTNT', 'nameDrill']
# Texts that the table builder completes with the support mail address.
MAIL_WORDS = {('ingame', 'en', 'help_opt'): 'Need help? contact us:  ',
              ('ingame', 'es', 'help_opt'): '¿Necesitas ayuda? contactanos: ',
              ('interface', 'en', 'sendMail'): 'Send to ',
              ('interface', 'es', 'sendMail'): 'Enviar a '}


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('document')
    ap.add_argument('--out', default=os.path.join(os.path.dirname(__file__), '..', 'assets', 'text'))
    ap.add_argument('--src', default=os.path.join(os.path.dirname(__file__), '..', 'src', 'text'))
    ap.add_argument('--sources', default=os.path.join(os.path.dirname(__file__), 'text_sources'))
    args = ap.parse_args()
    d = extract(args.document)
    ig, gui = d['ingame'], d['gui']
    only_hi = d['only_hi']
    ingame_keys = [k for k in ig.en if k not in only_hi]
    gui_keys_all = d['gkeys']
    gui_en = dict(gui.en)
    gui_en.update(shared_rows(d['sections']['8.102'], ig.en))
    gui_es = dict(gui.es)

    ig_es = dict(ig.es)
    ig_es.update(spanish_achievements(d['sections']['8.105']))
    for k in SPANISH_KEEPS_ENGLISH:
        ig_es[k] = ig.en[k]

    authored = {}
    for table in ('ingame', 'interface', 'old_dialog', 'old_help'):
        for lang in ('en', 'es'):
            authored[(table, lang)] = read_tsv(os.path.join(args.sources, '%s_%s.tsv' % (lang, table)))

    def complete(table, lang, keys, given):
        out, gaps = {}, []
        extra = authored[(table, lang)]
        for k in keys:
            if (table, lang, k) in MAIL_WORDS:
                out[k] = MAIL_WORDS[(table, lang, k)]
            elif k in given:
                out[k] = given[k]
            elif k in extra:
                out[k] = extra[k]
            else:
                gaps.append(k)
        for k in extra:
            if k not in keys:
                sys.exit('%s_%s.tsv: key %s is not in the table' % (lang, table, k))
        return out, gaps

    ig_en_full = {k: ig.en[k] for k in ingame_keys}
    tabs, gaps = {}, []
    tabs[('ingame', 'en')], g = complete('ingame', 'en', ingame_keys, ig_en_full); gaps += [('ingame en', k) for k in g]
    tabs[('ingame', 'es')], g = complete('ingame', 'es', ingame_keys, ig_es); gaps += [('ingame es', k) for k in g]
    tabs[('interface', 'en')], g = complete('interface', 'en', gui_keys_all + d['gonly'], gui_en); gaps += [('interface en', k) for k in g]
    tabs[('interface', 'es')], g = complete('interface', 'es', gui_keys_all, gui_es); gaps += [('interface es', k) for k in g]
    tabs[('old_dialog', 'en')], g = complete('old_dialog', 'en', d['dialog'], d['old_dialog'].en); gaps += [('old_dialog en', k) for k in g]
    tabs[('old_dialog', 'es')], g = complete('old_dialog', 'es', d['dialog'], {}); gaps += [('old_dialog es', k) for k in g]
    tabs[('old_help', 'en')], g = complete('old_help', 'en', d['helpk'], d['old_help'].en); gaps += [('old_help en', k) for k in g]
    tabs[('old_help', 'es')], g = complete('old_help', 'es', d['helpk'], {}); gaps += [('old_help es', k) for k in g]
    if gaps:
        for where, k in gaps:
            print('no text yet: %s %s' % (where, k), file=sys.stderr)
        if not os.environ.get('ALLOW_GAPS'):
            sys.exit('%d texts missing; add them under %s' % (len(gaps), args.sources))
        for (table, lang), t in tabs.items():
            for where, k in gaps:
                if where == '%s %s' % (table, lang):
                    t[k] = tabs[(table, 'en')].get(k, '')

    out = args.out
    write_keys(os.path.join(out, 'keys', 'ingame.keys'), ingame_keys)
    write_keys(os.path.join(out, 'keys', 'ingame_hindi_missing.keys'), d['missing_hi'])
    write_keys(os.path.join(out, 'keys', 'ingame_hindi_only.keys'), list(only_hi))
    write_keys(os.path.join(out, 'keys', 'interface.keys'), gui_keys_all)
    write_keys(os.path.join(out, 'keys', 'interface_english_only.keys'), d['gonly'])
    write_keys(os.path.join(out, 'keys', 'old_tutorial_dialog.keys'), d['dialog'])
    write_keys(os.path.join(out, 'keys', 'old_tutorial_help.keys'), d['helpk'])
    write_keys(os.path.join(out, 'keys', 'ingame_english_in_other_languages.keys'), d['english_kept'])

    en_ig, en_gui = tabs[('ingame', 'en')], tabs[('interface', 'en')]
    for lang in LANGS:
        if lang in ('en', 'es'):
            t_ig, t_gui = tabs[('ingame', lang)], tabs[('interface', lang)]
            gkeys = gui_keys_all + (d['gonly'] if lang == 'en' else [])
            ikeys = ingame_keys
        else:
            t_ig, t_gui = dict(en_ig), dict(en_gui)
            gkeys = gui_keys_all
            ikeys = ingame_keys
            if lang == 'hi':
                ikeys = [k for k in ingame_keys if k not in d['missing_hi']] + list(only_hi)
                t_ig.update(only_hi)
                t_gui['eventReminder'] = ''
            if lang == 'ko':
                t_gui['eventReminderDays'] = ' '
        write_table(os.path.join(out, lang, 'ingame.tsv'), ikeys, t_ig)
        write_table(os.path.join(out, lang, 'interface.tsv'), gkeys, t_gui)
    for lang, quips_ in (('en', d['qen']), ('es', d['qes'])):
        write_table(os.path.join(out, lang, 'quips.tsv'), [str(i) for i in range(len(quips_))],
                    {str(i): q for i, q in enumerate(quips_)})
        write_table(os.path.join(out, lang, 'old_tutorial_dialog.tsv'), d['dialog'], tabs[('old_dialog', lang)])
        write_table(os.path.join(out, lang, 'old_tutorial_help.tsv'), d['helpk'], tabs[('old_help', lang)])
    print('wrote %s: %d in-game keys, %d interface keys' % (out, len(ingame_keys), len(gui_keys_all)))
    code, *counts = builtin_tables(d['sections'])
    cpp = os.path.join(args.src, 'builtin_tables_data.cpp')
    with open(cpp, 'w', encoding='utf-8') as f:
        f.write(code)
    print('wrote %s: %d achievements, %d/%d/%d goal keys, %d parameter keys, %d given rows' % ((cpp,) + tuple(counts)))



def builtin_tables(secs):
    """The achievement targets, goal templates, scalars and given level rows, as C++."""
    ach = []
    for header, rows in tables(secs['8.105']):
        if header[:3] == ['n', 'Description', 'Title']:
            ach = [(int(r[0]), int(r[3]), int(r[4])) for r in rows]
    sec = secs['8.107']
    body = '\n'.join(sec)
    scalars = []
    for header, rows in tables(sec):
        if header[:2] == ['Field', 'Value']:
            scalars = [(keys_in(r[0])[0], int(r[1])) for r in rows]
    win = re.findall(r'"([A-Za-z0-9]+)"', re.search(r'`winConditions`, 45 keys.*?Keys: (.*?)\. The template', body).group(1))
    loose_line = re.search(r'`looseConditions`, 6 keys, every value -1: (.*?)\. A value', body).group(1)
    loose = re.findall(r'"([A-Za-z0-9]+)"', loose_line)
    freq, params, given = [], [], []
    for header, rows in tables(sec):
        if header[:1] == ['Key'] and '`frecuencyConditions`' in header[1]:
            freq = [(keys_in(r[0])[0], int(r[1]), int(r[2])) for r in rows]
        if header[:2] == ['Key', 'Type']:
            for r in rows:
                for k in keys_in(r[0]):
                    params.append((k, r[1] == 'float'))
        if header[:1] == ['Level']:
            cols = [keys_in(h)[0] for h in header[1:]]
            for r in rows:
                given.append((int(r[0]), dict(zip(cols, r[1:]))))
    common_line = re.search(r'Values common to all 50 defend sets: (.*?); "c1" to "c5"', body).group(1)
    common = [(k, int(v)) for k, v in re.findall(r'"([A-Za-z0-9]+)" (-?\d+)', common_line)]
    goals_line = re.search(r'but that of level (\d+), which holds (.*?)\. Of the defend', body)
    goal_level = int(goals_line.group(1))
    goals = [(k, int(v)) for k, v in re.findall(r'"([A-Za-z0-9]+)" (-?\d+)', goals_line.group(2))]

    def entries(name, pairs):
        out = ['const GoalTemplateEntry %s[] = {' % name]
        out += ['    {"%s", %d},' % kv for kv in pairs]
        out.append('};')
        return out

    L = ['// Generated by tools/extract_texts.py; do not edit.', '#include "text/builtin_tables_data.h"', '',
         'namespace text::data {', '']
    L.append('const int kAchievementReach[%d] = {%s};' % (len(ach), ', '.join(str(a[1]) for a in ach)))
    L.append('const int kAchievementRewards[%d] = {%s};' % (len(ach), ', '.join(str(a[2]) for a in ach)))
    L.append('')
    L.append('const GoalTemplateEntry kScalars[] = {')
    L += ['    {"%s", %d},' % s for s in scalars]
    L.append('};')
    L += entries('kWinConditions', [(k, -1) for k in win])
    L += entries('kFrecuencyConditions', [(k, c) for k, c, _ in freq])
    L += entries('kFrecuencyInterval', [(k, i) for k, _, i in freq])
    L += entries('kLooseConditions', [(k, -1) for k in loose])
    L.append('')
    L.append('const LevelParameterKey kLevelParameterKeys[] = {')
    L += ['    {"%s", %s},' % (k, 'true' if f else 'false') for k, f in params]
    L.append('};')
    L += entries('kDefendCommonValues', common)
    L.append('const int kDefendGoalLevel = %d;' % goal_level)
    L += entries('kDefendGoalValues', goals)
    L.append('const GivenLevelRow kDefendGivenRows[] = {')
    for level, row in given:
        L.append('    {%d, %s, %s, %sf, %sf, %s, %s, %s, %sf},' % (
            level, row['ornamentFrecuency'], row['ren'], row['rotationSpeed'], row['upSpeed'], row['numChars'],
            row['waves'], row['towerHealt'], row['npcBaseSpeed']))
    L.append('};')
    L.append('')
    L.append('const std::size_t kScalarCount = std::size(kScalars);')
    for n in ('kWinConditions', 'kFrecuencyConditions', 'kFrecuencyInterval', 'kLooseConditions',
              'kLevelParameterKeys', 'kDefendCommonValues', 'kDefendGoalValues', 'kDefendGivenRows'):
        L.append('const std::size_t %sCount = std::size(%s);' % (n, n))
    L.append('}  // namespace text::data')
    return '\n'.join(L) + '\n', len(ach), len(win), len(loose), len(freq), len(params), len(given)


if __name__ == '__main__':
    main()
