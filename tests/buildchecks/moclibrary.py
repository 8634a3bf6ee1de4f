#!/usr/bin/env python3
"""The one moc run over a library's headers writes the code that one run per header writes: every
line of the per-header code, in the same order, and beside it only registrations of argument types
(moc knows, over all the headers, meta-types that a header's own includes do not declare).

Usage: moclibrary.py <library's moc settings (<target>_moc/settings.json)> [<moc code>]
The moc code is the library's own (<target>_moc/moc_<target>.cpp) unless given.
"""
import difflib
import os
import subprocess
import sys

import mocsettings

# What the one run may add beside the per-header code: the branch that registers argument types
# of a class's methods or properties, and its cases.
REGISTERING = ('} else if (_c == QMetaObject::RegisterMethodArgumentMetaType) {',
               '} else if (_c == QMetaObject::RegisterPropertyMetaType) {',
               'switch (_id) {', 'switch (*reinterpret_cast<int*>(_a[1])) {',
               'default: *reinterpret_cast<int*>(_a[0]) = -1; break;', 'break;', '}',
               'qt_static_metacall(this, _c, _id, _a);')


def classes_code(text):
    """The code between moc's namespace markers, without blank lines and warning switches."""
    if 'QT_BEGIN_MOC_NAMESPACE' not in text:
        return []
    text = text[text.index('QT_BEGIN_MOC_NAMESPACE'):text.rindex('QT_END_MOC_NAMESPACE')]
    return [line.strip() for line in text.split('\n')[1:]
            if line.strip() and not line.startswith('QT_WARNING_')]


def registers(line):
    return line.startswith(REGISTERING) or line.startswith('case ') or 'qRegisterMetaType<' in line


def main():
    if len(sys.argv) not in (2, 3):
        print(__doc__)
        return 2
    path = sys.argv[1]
    settings = mocsettings.read(path)
    folder = os.path.dirname(path)
    target = os.path.basename(folder)[:-len('_moc')]
    code = sys.argv[2] if len(sys.argv) == 3 else os.path.join(folder, 'moc_%s.cpp' % target)
    args = mocsettings.moc_command(settings)
    per_header = []
    for header, _ in settings['HEADERS']:
        result = subprocess.run(args + [header], capture_output=True, text=True)
        if result.returncode != 0:
            print('%s: moc failed: %s' % (os.path.basename(header), result.stderr.strip()))
            return 1
        per_header += classes_code(result.stdout)
    with open(code, encoding='utf-8') as f:
        one_run = classes_code(f.read())
    faults = []
    for line in difflib.ndiff(per_header, one_run):
        if line.startswith('- ') and line[2:] != '*reinterpret_cast<int*>(_a[0]) = -1;':
            faults.append('missing: ' + line[2:])
        elif line.startswith('+ ') and not registers(line[2:]):
            faults.append('added: ' + line[2:])
    for fault in faults[:20]:
        print(fault)
    if faults:
        print('%s: the one moc run differs from the runs per header in %d lines' % (target, len(faults)))
        return 1
    print('%s: %d headers, the one moc run writes the per-header code (%d lines, %d of its own)'
          % (target, len(settings['HEADERS']), len(per_header), len(one_run) - len(per_header)))
    return 0


if __name__ == '__main__':
    sys.exit(main())
