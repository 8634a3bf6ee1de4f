#!/usr/bin/env python3
"""Every target's moc runs are Qt's moc as Qt ships it: the program Qt's package names, a binary,
given no file of declarations in place of Qt's headers, so the meta-objects are the ones moc
writes.

Usage: mocasqtships.py <list of the targets' AutogenInfo.json> <Qt's moc>
"""
import json
import os
import sys


def main():
    listing, moc = sys.argv[1], os.path.realpath(sys.argv[2])
    with open(moc, 'rb') as f:
        if f.read(4) != b'\x7fELF':
            print('%s is not a program binary' % moc)
            return 1
    faults, targets = [], 0
    with open(listing, encoding='utf-8') as f:
        infos = [line.strip() for line in f if line.strip()]
    for info in infos:
        with open(info, encoding='utf-8') as f:
            settings = json.load(f)
        if not settings.get('HEADERS') and not settings.get('SOURCES'):
            continue
        targets += 1
        used = settings.get('QT_MOC_EXECUTABLE', '')
        if os.path.realpath(used) != moc:
            faults.append('%s: moc is %s' % (os.path.basename(os.path.dirname(info)), used))
        if '--include' in settings.get('MOC_OPTIONS', []):
            faults.append('%s: moc is given --include' % os.path.basename(os.path.dirname(info)))
    for fault in faults:
        print(fault)
    if faults or not targets:
        print('%d of %d targets do not run %s as Qt ships it' % (len(faults), targets, moc))
        return 1
    print('%d targets run %s' % (targets, moc))
    return 0


if __name__ == '__main__':
    sys.exit(main())
