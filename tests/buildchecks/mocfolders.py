#!/usr/bin/env python3
"""moc is not given the C++ library's include folders nor the compiler's own (see
cmake/CorvaneSettings.cmake), and writes the same code as when it follows them: for each header
given, moc with a target's settings, and moc with those folders added back, must write the same;
where a type is named (header=Type), the code registers it for queued connections, which moc
knows to do only from Qt's headers.

Usage: mocfolders.py <list of the targets' AutogenInfo.json> <compiler> <tree header>
                     [<header>[=<type>]...]
Every header is read with the moc settings of the target whose moc reads <tree header>. Every
target's moc must be given fewer folders than the compiler searches by itself.
"""
import json
import os
import subprocess
import sys

from compilerfolders import own_folders


MOC_RUNS = {}


def moc_output(settings, includes, header):
    args = [settings['QT_MOC_EXECUTABLE']] + settings.get('MOC_OPTIONS', [])
    args += ['-D' + d for d in settings.get('MOC_DEFINITIONS', []) if d]
    args += ['-I' + i for i in includes if i]
    predefs = settings.get('MOC_PREDEFS_FILE')
    if predefs and os.path.exists(predefs):
        args += ['--include', predefs]
    args.append(header)
    # A header named with several types is read once: the same run writes the same code.
    key = tuple(args)
    if key not in MOC_RUNS:
        result = subprocess.run(args, capture_output=True)
        MOC_RUNS[key] = result.returncode, result.stdout, result.stderr
    return MOC_RUNS[key]


def main():
    if len(sys.argv) < 4:
        print(__doc__)
        return 2
    listing, compiler, tree_header = sys.argv[1], sys.argv[2], os.path.realpath(sys.argv[3])
    own = own_folders(compiler)
    if not own:
        print('%s lists no include folders of its own' % compiler)
        return 1
    with open(listing, encoding='utf-8') as f:
        infos = [line.strip() for line in f if line.strip()]
    settings, faults, targets = None, [], 0
    for info in infos:
        with open(info, encoding='utf-8') as f:
            candidate = json.load(f)
        if not candidate.get('HEADERS') and not candidate.get('SOURCES'):
            continue
        targets += 1
        given = {os.path.realpath(i) for i in candidate.get('MOC_INCLUDES', [])}
        if all(folder in given for folder in own):
            faults.append('%s: moc is given every folder the compiler searches by itself' % info)
        if any(os.path.realpath(entry[0]) == tree_header for entry in candidate.get('HEADERS', [])):
            settings = candidate
    if settings is None:
        print('no target runs moc over %s' % tree_header)
        return 1
    given = settings.get('MOC_INCLUDES', [])
    left_out = [folder for folder in own if folder not in {os.path.realpath(i) for i in given}]
    checked = 0
    for entry in [tree_header] + sys.argv[4:]:
        header, _, registered = entry.partition('=')
        name = os.path.basename(header)
        plain = moc_output(settings, given, header)
        # As CMake gave them before: the target's folders, then all the compiler's in its order.
        following = moc_output(settings, [i for i in given if os.path.realpath(i) not in own] + own, header)
        checked += 1
        if plain[0] != 0:
            faults.append('%s: moc failed: %s' % (name, plain[2].decode(errors='replace').strip()))
        elif plain != following:
            faults.append('%s: moc writes other code when it follows the folders it is not given' % name)
        elif registered and ('qRegisterMetaType< %s >' % registered).encode() not in plain[1]:
            faults.append('%s: %s is not registered: moc did not follow Qt\'s headers' % (name, registered))
    for fault in faults:
        print(fault)
    if faults:
        print('%d faults over %d targets and %d headers' % (len(faults), targets, checked))
        return 1
    print('%d targets\' moc left without %s; %d headers: the same code as with them'
          % (targets, ' '.join(left_out), checked))
    return 0


if __name__ == '__main__':
    sys.exit(main())
