#!/usr/bin/env python3
"""Configures and builds a small project the way the tree is built, in a folder of its own, and
holds what a maintainer relies on:

  guardedheader  a header with a classic include guard, included by another header of its
                 library, has its meta-object (the project's program prints its class name)
  addedclass     a class with a meta-object added to a header after the first build is built
                 by the next build alone, without configuring again
  systemfolder   a library linking a package whose include folder is one the compiler searches
                 by itself compiles: the folder stays off its compile line (with GCC when it is
                 here, which fails on it as clang does)
  notesting      the tree itself configures without its tests (-DBUILD_TESTING=OFF)

Usage: fixtureproject.py <check> --cmake <cmake> --generator <generator> --compiler <c++>
                         --tree <source tree> --folder <work folders' parent> [--linker <linker>]
                         [--compiler-checks <initial cache>]

A configuration with the tree's compiler (<c++>) starts from the initial cache given, which holds
the results of compiler checks the tree's configuration has made, so that they are not made again.

Each run works in a new folder of its own under the parent, so that two runs of the same build
folder's tests (two test commands at once) never share one; it is removed when the check passes,
and kept, and named, when it fails.
"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
PROJECT = os.path.join(HERE, 'project')


class Fault(Exception):
    pass


def run(args, what):
    result = subprocess.run(args, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    if result.returncode != 0:
        print(result.stdout)
        raise Fault('%s failed (status %d)' % (what, result.returncode))
    return result.stdout


def configure(options, source, build, compiler, extra=()):
    args = [options.cmake, '-S', source, '-B', build, '-G', options.generator,
            '-DCMAKE_CXX_COMPILER=' + compiler, '-DCMAKE_BUILD_TYPE=Release',
            '-DCORVANE_TREE=' + options.tree]
    if options.linker is not None:
        # The tree's linker: configuring need not look for one again.
        args.append('-DCORVANE_LINKER=' + options.linker)
    if options.compiler_checks is not None and compiler == options.compiler:
        # What the tree's configuration found out about the same compiler.
        args += ['-C', options.compiler_checks]
    run(args + list(extra), 'configuring %s' % source)


def build(options, folder, target):
    # Two jobs at most, as the tests share the machine.
    return run([options.cmake, '--build', folder, '--target', target, '-j', '2'], 'building %s' % target)


def fixture(options, compiler=None):
    """The project copied into the work folder (the checks edit it), configured; (source, build)."""
    source, binary = os.path.join(options.folder, 'source'), os.path.join(options.folder, 'build')
    shutil.copytree(PROJECT, source, ignore=shutil.ignore_patterns('added'))
    # No precompiled header: what is held here does not depend on it, and it would cost the most.
    configure(options, source, binary, compiler or options.compiler, ['-DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON'])
    return source, binary


def classes(binary, program):
    """The class names the project's program prints."""
    return run([os.path.join(binary, program)], program).split()


def guarded_header(options):
    _, binary = fixture(options)
    build(options, binary, 'fixtureguarded_classes')
    names = classes(binary, 'fixtureguarded_classes')
    if names != ['Panel', 'Guarded']:
        raise Fault('the meta-objects give %s, not Panel Guarded' % ' '.join(names))
    print('Guarded, whose header has an include guard, has its meta-object')


def added_class(options):
    source, binary = fixture(options)
    build(options, binary, 'fixturelater_classes')
    if classes(binary, 'fixturelater_classes'):
        raise Fault('the first build already has the class of added/later.h')
    # Copied, not with their times: the edit is newer than the first build, as an editor's is.
    for name in ('later.h', 'later.cpp'):
        shutil.copyfile(os.path.join(PROJECT, 'added', name), os.path.join(source, name))
    build(options, binary, 'fixturelater_classes')
    names = classes(binary, 'fixturelater_classes')
    if names != ['Later']:
        raise Fault('after the edit the meta-object gives %s, not Later' % ' '.join(names))
    print('Later, added to a header after the first build, is built without configuring again')


def system_folder(options):
    gcc = shutil.which('g++')
    _, binary = fixture(options, gcc)
    build(options, binary, 'fixturesystem')
    print('the package of the compiler\'s own folder compiles with %s' % (gcc or options.compiler))


def no_testing(options):
    configure(options, options.tree, os.path.join(options.folder, 'build'), options.compiler,
              ['-DBUILD_TESTING=OFF'])
    print('the tree configures without its tests')


CHECKS = {
    'guardedheader': guarded_header,
    'addedclass': added_class,
    'systemfolder': system_folder,
    'notesting': no_testing,
}


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument('check', choices=sorted(CHECKS))
    parser.add_argument('--cmake', required=True)
    parser.add_argument('--generator', required=True)
    parser.add_argument('--compiler', required=True)
    parser.add_argument('--tree', required=True)
    parser.add_argument('--folder', required=True)
    parser.add_argument('--linker')
    parser.add_argument('--compiler-checks')
    options = parser.parse_args()
    os.makedirs(options.folder, exist_ok=True)
    options.folder = tempfile.mkdtemp(prefix=options.check + '-', dir=options.folder)
    try:
        CHECKS[options.check](options)
    except Fault as fault:
        print(fault)
        print('the work folder is kept: %s' % options.folder)
        return 1
    shutil.rmtree(options.folder, ignore_errors=True)
    return 0


if __name__ == '__main__':
    sys.exit(main())
