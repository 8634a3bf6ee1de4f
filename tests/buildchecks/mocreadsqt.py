#!/usr/bin/env python3
"""A header reads Qt's headers through moc only where its meta-objects need them.

moc writes a header's meta-object from the header alone, except where a signal, slot, invokable
method or property names a Qt type that moc does not know by itself (QItemSelection, QAction *,
QMediaPlayer::State): whether to register it for queued connections, moc learns from the Qt
header that declares it. Following Qt's headers for anything else made most moc runs several
times dearer, for the same code. So:

- a header whose meta-objects name no such type keeps its Qt includes inside
  `#ifndef Q_MOC_RUN` ... `#endif`;
- a header whose meta-objects name one keeps all its Qt includes open to moc, as before, and
  includes (or declares) each such type itself, not through another header.

The types come from moc's own description of each meta-object (moc --output-json), as the build
wrote it beside the code; the types moc knows by itself, from Qt's qmetatype.h.

Usage: mocreadsqt.py <list of the targets' AutogenInfo.json>
       mocreadsqt.py --headers <moc> <Qt's include folders, colon-separated> <header>...
"""
import json
import os
import re
import subprocess
import sys
import tempfile

from mocreadsnoincludes import includes_of

# Templates moc looks into rather than registering themselves (moc's own list).
TEMPLATES = {'QList', 'QVector', 'QQueue', 'QStack', 'QSet', 'QLinkedList', 'QMap', 'QMultiMap',
             'QHash', 'QMultiHash', 'QPair', 'QSharedPointer', 'QWeakPointer', 'QPointer'}
QT_NAME = re.compile(r'(?<![\w:])(Q[A-Z]\w*|Qt)(?!\w)')
STATIC_TYPE = re.compile(r'\bF\(\s*\w+\s*,\s*-?\d+\s*,\s*([^),]+?)\s*[,)]')
META_OBJECT = re.compile(r'^\s*Q_(OBJECT|GADGET|NAMESPACE)\b', re.M)


def known_types(folders):
    """The type names moc knows without any header: QMetaType's static types."""
    for folder in folders:
        for path in (os.path.join(folder, 'qmetatype.h'), os.path.join(folder, 'QtCore', 'qmetatype.h')):
            if os.path.exists(path):
                with open(path, encoding='utf-8', errors='replace') as f:
                    names = {name.rstrip('*').strip() for name in STATIC_TYPE.findall(f.read())}
                return names | TEMPLATES
    return None


def named_types(description, known):
    """The Qt types the meta-objects of one moc description name that moc does not know."""
    types = set()
    for cls in description.get('classes', []):
        for kind in ('signals', 'slots', 'methods', 'constructors'):
            for method in cls.get(kind, []):
                types.add(method.get('returnType', ''))
                types.update(argument.get('type', '') for argument in method.get('arguments', []))
        types.update(prop.get('type', '') for prop in cls.get('properties', []))
    return {name for t in types for name in QT_NAME.findall(t)} - known


def is_qt_include(name):
    last = name.split('/')[-1]
    return bool(re.match(r'Q[A-Za-z]', last) and '.' not in last) or bool(re.match(r'q\w+\.h$', last))


def faults_of(header, named):
    with open(header, encoding='utf-8', errors='replace') as f:
        text = f.read()
    lines = text.split('\n')
    faults = []
    qt = [(number, name, hidden) for number, name, hidden, angle in includes_of(lines)
          if angle and is_qt_include(name)]
    for number, name, hidden in qt:
        if not named and not hidden:
            faults.append('%s:%d: moc reads %s, which no meta-object of the header needs'
                          % (header, number, name))
        elif named and hidden:
            faults.append('%s:%d: %s is kept from moc, but the meta-objects name %s'
                          % (header, number, name, ', '.join(sorted(named))))
    included = {name.split('/')[-1] for _, name, _ in qt}
    for t in sorted(named):
        declared = re.search(r'^\s*(class|struct)\s+%s\s*;' % re.escape(t), text, re.M)
        if t not in included and not declared:
            faults.append('%s: the meta-objects name %s, whose header <%s> it does not include'
                          % (header, t, t))
    return faults


def described_headers(listing):
    """(header, its moc description or None) of every header of the tree the targets list, once
    each; and the folders moc is given."""
    with open(listing, encoding='utf-8') as f:
        infos = [line.strip() for line in f if line.strip()]
    headers, folders = {}, []
    for info in infos:
        with open(info, encoding='utf-8') as f:
            settings = json.load(f)
        folders += [d for d in settings.get('MOC_INCLUDES', []) if d not in folders]
        build = settings['BUILD_DIR']
        generated = os.path.join(settings['CMAKE_BINARY_DIR'], '')
        for entry in settings.get('HEADERS', []):
            header, output = entry[0], entry[2] if len(entry) > 2 else None
            # The build's own headers (the precompiled header's) declare no meta-object.
            if header.startswith(generated):
                continue
            candidates = [os.path.join(build, 'include', 'moc_%s.cpp.json'
                                       % os.path.splitext(os.path.basename(header))[0])]
            if output:
                candidates.insert(0, os.path.join(build, output + '.json'))
            found = next((c for c in candidates if os.path.exists(c)), None)
            if found or header not in headers:
                headers[header] = found
    return headers, folders


def main():
    if len(sys.argv) > 4 and sys.argv[1] == '--headers':
        moc, folders, given = sys.argv[2], sys.argv[3].split(':'), sys.argv[4:]
        # moc's code and descriptions of the given headers, gone when the check is.
        work = tempfile.TemporaryDirectory()
        headers = {}
        for number, header in enumerate(given):
            output = os.path.join(work.name, '%d.cpp' % number)
            args = [moc, '--output-json', '-o', output] + ['-I' + d for d in folders] + [header]
            subprocess.run(args, check=True, capture_output=True)
            headers[header] = output + '.json'
    elif len(sys.argv) == 2:
        headers, folders = described_headers(sys.argv[1])
    else:
        print(__doc__)
        return 2
    known = known_types(folders)
    if not known:
        print("Qt's qmetatype.h is in none of the folders moc is given")
        return 1
    faults, reading = [], 0
    for header in sorted(headers):
        description = headers[header]
        with open(header, encoding='utf-8', errors='replace') as f:
            declares = bool(META_OBJECT.search(f.read()))
        named = set()
        if description:
            with open(description, encoding='utf-8') as f:
                named = named_types(json.load(f), known)
        elif declares:
            faults.append('%s: moc wrote no description of its meta-object (--output-json)' % header)
            continue
        reading += bool(named)
        faults += faults_of(header, named)
    for fault in faults:
        print(fault)
    if faults or not headers:
        print('%d faults in what moc reads of Qt over %d headers' % (len(faults), len(headers)))
        return 1
    print('%d headers keep Qt from moc; %d read it for the Qt types their meta-objects name'
          % (len(headers) - reading, reading))
    return 0


if __name__ == '__main__':
    sys.exit(main())
