#!/usr/bin/env python3
"""moc is given a target's include folders and Qt's, not the compiler's own (those of the C and C++
libraries: see the top CMakeLists.txt). For each header given, moc writes the same code as when it
also follows the compiler's folders; where a type is named, the code registers it for queued
connections, which moc knows to do only from Qt's headers.

Usage: mocsystemheaders.py <list of the targets' moc settings files> <moc> <compiler folders>
                           <tree header> [<header>[=<type>]...]
Every header is read with the moc settings of the target whose moc reads <tree header>, which is
checked too; no target's moc may be given a compiler folder. <compiler folders> is a :-separated
list.
"""
import os
import subprocess
import sys

import mocsettings


def moc_output(moc, settings, folders, header):
    args = [moc] + mocsettings.moc_command(settings, folders)[1:]
    result = subprocess.run(args + [header], capture_output=True)
    return result.returncode, result.stdout, result.stderr


def main():
    if len(sys.argv) < 5:
        print(__doc__)
        return 2
    listing, moc = sys.argv[1], sys.argv[2]
    compiler = [d for d in sys.argv[3].split(':') if d]
    tree_header = os.path.realpath(sys.argv[4])
    settings, faults = None, []
    for info, candidate in mocsettings.listed(listing):
        faults += ['%s: moc is given the compiler\'s folder %s' % (info, d)
                   for d in candidate.get('MOC_INCLUDES', []) if d in compiler]
        if any(os.path.realpath(entry[0]) == tree_header for entry in candidate.get('HEADERS', [])):
            settings = candidate
    if settings is None:
        print('no target runs moc over %s' % tree_header)
        return 1
    given = settings.get('MOC_INCLUDES', [])
    checked = 0
    for entry in [tree_header] + sys.argv[5:]:
        header, _, registered = entry.partition('=')
        name = os.path.basename(header)
        plain = moc_output(moc, settings, given, header)
        following = moc_output(moc, settings, given + [d for d in compiler if d not in given], header)
        checked += 1
        if plain[0] != 0:
            faults.append('%s: moc failed: %s' % (name, plain[2].decode(errors='replace').strip()))
        elif plain != following:
            faults.append('%s: moc writes other code when it follows the compiler\'s folders' % name)
        elif registered and ('qRegisterMetaType< %s >' % registered).encode() not in plain[1]:
            faults.append('%s: %s is not registered: moc did not follow Qt\'s headers' % (name, registered))
    for fault in faults:
        print(fault)
    if faults:
        print('%d faults over %d headers' % (len(faults), checked))
        return 1
    print('%d headers: moc writes the same code without the compiler\'s folders' % checked)
    return 0


if __name__ == '__main__':
    sys.exit(main())
