#!/usr/bin/env python3
"""The build checks that work in a folder (the probes, the fixture project) leave another run's
folder alone: two test commands in one build folder run the same checks at once. A folder standing
for another run's work sits under each check's folder while a run of the check goes; it must be
there, untouched, afterwards. The runs are cut short by a compiler and a CMake that do nothing (a
probe compiled without a word passes; a fixture that cannot be configured fails, its folder kept).

Usage: ownfolders.py <probe.cmake> <fixtureproject.py> <cmake> <flags file> <probe source> <parent folder>
"""
import os
import shutil
import subprocess
import sys
import tempfile


def another_run(folder):
    """A folder of another run, with a file in it, under folder."""
    other = os.path.join(folder, 'another-run')
    os.makedirs(other)
    marker = os.path.join(other, 'work')
    with open(marker, 'w', encoding='utf-8') as f:
        f.write('in use\n')
    return marker


def run(args):
    result = subprocess.run(args, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    return result.returncode, result.stdout


def main():
    if len(sys.argv) != 7:
        print(__doc__)
        return 2
    probe, fixture, cmake, flags, source, parent = sys.argv[1:]
    os.makedirs(parent, exist_ok=True)
    # This check's own run, too, in a folder of its own.
    work = tempfile.mkdtemp(dir=parent)
    nothing, failing = shutil.which('true'), shutil.which('false')
    faults = []

    folder = os.path.join(work, 'probe')
    marker = another_run(folder)
    status, output = run([cmake, '-DCOMPILER=' + nothing, '-DFLAGS=' + flags, '-DSOURCE=' + source,
                          '-DFOLDER=' + folder, '-DTREE=/', '-DBUILD_TREE=/', '-P', probe])
    if status != 0:
        faults.append('the probe did not run:\n' + output)
    if not os.path.exists(marker):
        faults.append('a probe run removed another run\'s folder')
    if sorted(os.listdir(folder)) != ['another-run']:
        faults.append('a probe run left %s' % ', '.join(sorted(os.listdir(folder))))

    folder = os.path.join(work, 'fixture')
    marker = another_run(folder)
    status, output = run([sys.executable, fixture, 'guardedheader', '--cmake', failing, '--generator', 'Ninja',
                          '--compiler', nothing, '--tree', '/', '--folder', folder])
    kept = [name for name in os.listdir(folder) if name != 'another-run']
    if status == 0 or len(kept) != 1 or ('the work folder is kept: %s' % os.path.join(folder, kept[0])) not in output:
        faults.append('the fixture run did not fail naming the folder it kept:\n' + output)
    if not os.path.exists(marker):
        faults.append('a fixture run removed another run\'s folder')

    for fault in faults:
        print(fault)
    if faults:
        print('the work folder is kept: %s' % work)
        return 1
    print('each run worked in a folder of its own; another run\'s folder stayed')
    shutil.rmtree(work, ignore_errors=True)
    return 0


if __name__ == '__main__':
    sys.exit(main())
