#!/usr/bin/env python3
"""A source that includes its own moc output ("name.moc": a test) keeps every other include inside
`#ifndef Q_MOC_RUN`. moc needs only the classes written in the source; following the headers of a
test (Qt's widgets, the program's) made each of its runs some thirty times dearer, for the same
output.

Usage: mocreadsnoincludes.py <list of the targets' AutogenInfo.json>
       mocreadsnoincludes.py --sources <source>...
"""
import json
import os
import re
import sys

OPEN = re.compile(r'\s*#\s*(if|ifdef|ifndef)\b')
OTHERWISE = re.compile(r'\s*#\s*(else|elif)\b')
CLOSE = re.compile(r'\s*#\s*endif\b')
INCLUDE = re.compile(r'\s*#\s*include\s*([<"])([^>"]+)[>"]')
HIDDEN = re.compile(r'\s*#\s*(ifndef\s+Q_MOC_RUN|if\s+!\s*defined\s*\(?\s*Q_MOC_RUN\s*\)?)\s*$')


def includes_of(lines):
    """(line number, included name, kept from moc, named in <>) of every include of the lines."""
    stack = []
    for number, line in enumerate(lines, 1):
        if OPEN.match(line):
            stack.append(bool(HIDDEN.match(line)))
        elif OTHERWISE.match(line) and stack:
            # What follows moc's own branch, moc reads.
            stack[-1] = False
        elif CLOSE.match(line) and stack:
            stack.pop()
        else:
            m = INCLUDE.match(line)
            if m:
                yield number, m.group(2), any(stack), m.group(1) == '<'


def faults_of(path):
    with open(path, encoding='utf-8', errors='replace') as f:
        lines = f.read().split('\n')
    own = os.path.splitext(os.path.basename(path))[0] + '.moc'
    if not any((m := INCLUDE.match(line)) and m.group(2) == own for line in lines):
        return None
    return ['%s:%d: moc reads %s' % (path, number, name)
            for number, name, hidden, _ in includes_of(lines) if name != own and not hidden]


def sources_of(listing):
    with open(listing, encoding='utf-8') as f:
        infos = [line.strip() for line in f if line.strip()]
    sources = set()
    for info in infos:
        with open(info, encoding='utf-8') as f:
            sources.update(entry[0] for entry in json.load(f).get('SOURCES', []))
    return sorted(sources)


def main():
    if len(sys.argv) > 2 and sys.argv[1] == '--sources':
        sources = sys.argv[2:]
    elif len(sys.argv) == 2:
        sources = sources_of(sys.argv[1])
    else:
        print(__doc__)
        return 2
    checked, faults = 0, []
    for source in sources:
        found = faults_of(source)
        if found is not None:
            checked += 1
            faults += found
    for fault in faults:
        print(fault)
    if faults or not checked:
        print('moc reads %d includes in %d sources with their own moc output' % (len(faults), checked))
        return 1
    print('%d sources with their own moc output keep their includes from moc' % checked)
    return 0


if __name__ == '__main__':
    sys.exit(main())
