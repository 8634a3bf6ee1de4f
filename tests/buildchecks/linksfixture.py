#!/usr/bin/env python3
"""Runs linksfollowincludes.py over the small tree in links/ and fails unless it reports exactly
the faulty includes there, and over the faultless part of it, which it must pass.

Usage: linksfixture.py <linksfollowincludes.py> <links folder>
"""
import os
import subprocess
import sys
import tempfile

# Each library of the tree: its public and private links.
TREE = {
    'base': ([], []),
    # Its header includes base's, which it links publicly.
    'open': (['base'], []),
    # Links base privately; its public header includes base's, its private header too.
    'hidden': ([], ['base']),
    # Reaches base only through open; the private header its public header includes
    # includes base's.
    'indirect': (['open'], []),
    # Includes base's header only in comments.
    'quiet': ([], []),
    # Links hidden publicly; its source includes hidden's private header.
    'peek': (['hidden'], []),
}

# The sources of each library, where it lists any.
SOURCES = {
    'open': ['open.cpp', 'open_p.h'],
    'peek': ['peek.cpp'],
}

CASES = [
    ('faults', ['base', 'open', 'hidden', 'indirect', 'quiet', 'peek'], 1,
     'hidden: hidden.h includes base.h of base, which hidden links privately\n'
     'indirect: indirect_p.h includes base.h of base, which indirect does not link itself\n'
     'peek: peek.cpp includes hidden_p.h, private to hidden\n'
     '2 includes of headers of libraries not linked publicly\n'
     '1 includes of private headers of other libraries\n'),
    ('faultless', ['base', 'open', 'quiet'], 0,
     '3 libraries, 3 headers, 2 sources: links follow includes\n'),
]


def main():
    checker, root = sys.argv[1], os.path.abspath(sys.argv[2])
    failed = 0
    with tempfile.TemporaryDirectory() as folder:
        for name, libraries, status, expected in CASES:
            path = os.path.join(folder, name + '.txt')
            with open(path, 'w', encoding='utf-8') as f:
                for library in libraries:
                    public, private = TREE[library]
                    f.write('library %s\ndir %s\n' % (library, os.path.join(root, library)))
                    f.writelines('source %s\n' % os.path.join(root, library, source)
                                 for source in SOURCES.get(library, []))
                    f.writelines('public %s\n' % link for link in public)
                    f.writelines('private %s\n' % link for link in private)
            run = subprocess.run([sys.executable, checker, path], capture_output=True, text=True)
            if run.returncode != status or run.stdout != expected:
                failed += 1
                print('%s: status %d, expected %d; output:\n%s%sexpected:\n%s'
                      % (name, run.returncode, status, run.stdout, run.stderr, expected))
            else:
                print('%s: as expected' % name)
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main())
