#!/usr/bin/env python3
"""No compile line of the build names one of the compiler's own include folders (those of the C and
C++ libraries): named with -I or -isystem, such a folder comes before the C++ library's own, whose
headers then fail (<cstdlib> cannot find the C library's <stdlib.h>). CMake keeps them off the
lines when it knows them; a package may still give one (/usr/include). The given source is compiled
with its own line, which must exist.

Usage: compilerfolders.py <compile_commands.json> <source of a target linking such a package>
"""
import functools
import json
import os
import re
import shlex
import subprocess
import sys
import tempfile

FOLDER_OPTIONS = ('-I', '-isystem', '-idirafter', '-iquote')


def compiler_of(args):
    # A compiler cache in front of the compiler.
    if os.path.basename(args[0]) in ('ccache', 'sccache') and len(args) > 1:
        return args[1]
    return args[0]


def own_folders(compiler):
    """The folders the compiler searches for <...> by itself, in its order."""
    result = subprocess.run([compiler, '-x', 'c++', '-E', '-v', '-o', os.devnull, os.devnull],
                            stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    folders, inside = [], False
    for line in result.stderr.splitlines():
        if line.startswith('#include <...> search starts here:'):
            inside = True
        elif line.startswith('End of search list.'):
            inside = False
        elif inside:
            folders.append(os.path.realpath(line.strip().split(' (')[0]))
    return folders


@functools.lru_cache(maxsize=None)
def real_folder(directory, folder):
    # The build's lines name a few hundred folders thousands of times.
    return os.path.realpath(os.path.join(directory, folder))


def folders_named(args, directory):
    """(option, folder) of every include folder the line names."""
    named = []
    for i, arg in enumerate(args):
        for option in FOLDER_OPTIONS:
            if arg == option and i + 1 < len(args):
                named.append((option, args[i + 1]))
            elif arg.startswith(option) and len(arg) > len(option):
                named.append((option, arg[len(option):]))
    return [(option, real_folder(directory, folder)) for option, folder in named]


# What makes a shell's words more than the text between blanks.
SHELL_QUOTING = re.compile(r'[\\\'"]')
BLANKS = re.compile(r'[ \t\r\n]+')


def arguments(entry):
    if 'arguments' in entry:
        return entry['arguments']
    command = entry['command']
    if SHELL_QUOTING.search(command):
        return shlex.split(command)
    # No quote and no escape: the words are what the blanks part, as shlex.split has them, in a
    # fraction of its time.
    return [word for word in BLANKS.split(command) if word]


def compiles(entry):
    """Whether the source compiles with its own line (the object written elsewhere)."""
    args = arguments(entry)
    with tempfile.TemporaryDirectory() as folder:
        out = os.path.join(folder, 'probe.o')
        if '-o' in args:
            args = list(args)
            args[args.index('-o') + 1] = out
        else:
            args = list(args) + ['-o', out]
        result = subprocess.run(args, cwd=entry['directory'], stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                text=True)
    if result.returncode != 0:
        print(result.stdout)
    return result.returncode == 0


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    with open(sys.argv[1], encoding='utf-8') as f:
        entries = json.load(f)
    probe = os.path.realpath(sys.argv[2])
    known, faults, probe_entry = {}, [], None
    for entry in entries:
        args = arguments(entry)
        compiler = compiler_of(args)
        if compiler not in known:
            known[compiler] = own_folders(compiler)
            if not known[compiler]:
                faults.append('%s lists no include folders of its own' % compiler)
        source = os.path.realpath(os.path.join(entry['directory'], entry['file']))
        if source == probe:
            probe_entry = entry
        for option, folder in folders_named(args, entry['directory']):
            if folder in known[compiler]:
                faults.append('%s: %s %s, a folder of the compiler\'s own' % (entry['file'], option, folder))
    if probe_entry is None:
        faults.append('%s has no compile line' % probe)
    elif not compiles(probe_entry):
        faults.append('%s does not compile with its own line' % probe)
    for fault in faults:
        print(fault)
    if faults:
        print('%d faults over %d compile lines' % (len(faults), len(entries)))
        return 1
    print('%d compile lines name none of the compiler\'s own include folders' % len(entries))
    return 0


if __name__ == '__main__':
    sys.exit(main())
