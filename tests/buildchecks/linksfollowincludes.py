#!/usr/bin/env python3
"""Links follow includes: every library whose headers include another library's header links
that library publicly itself, so that a user of the library alone finds every header it includes,
whatever the libraries it links publicly link in turn.

The headers a user may include are those in the library's include folders, but for private ones
(`_p.h`), which count only where such a header includes them. An include resolves as the
compiler would for a user: beside the including header, in the library's own folders, then in
the folders of the libraries it links publicly; one found only in another library's folders is a
fault.

A private header is its own library's alone: no source or header of another library includes
one, whether it finds it through a link or beside itself.

Usage: linksfollowincludes.py <link list>
The list (written by the build checks' configuration) has one entry a line: "library <name>",
then its "dir <include folder>", "source <file>", "public <library>" and "private <library>"
lines.
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]', re.M)
COMMENT = re.compile(r'/\*.*?\*/|//[^\n]*', re.S)


def read_list(path):
    libraries = {}
    current = None
    with open(path, encoding='utf-8') as f:
        for line in f:
            kind, _, value = line.rstrip('\n').partition(' ')
            if kind == 'library':
                current = libraries.setdefault(value, {'dirs': [], 'sources': [], 'public': [], 'private': []})
            elif kind in ('dir', 'source', 'public', 'private') and current is not None:
                values = current[kind + 's' if kind in ('dir', 'source') else kind]
                if value not in values:
                    values.append(value)
            elif line.strip():
                raise SystemExit('%s: cannot read "%s"' % (path, line.strip()))
    return libraries


def headers_in(folder):
    if not os.path.isdir(folder):
        return []
    return sorted(os.path.join(folder, n) for n in os.listdir(folder)
                  if n.endswith(('.h', '.hpp')) and os.path.isfile(os.path.join(folder, n)))


def includes_of(path):
    with open(path, encoding='utf-8', errors='replace') as f:
        return INCLUDE.findall(COMMENT.sub('', f.read()))


# Whether a path is a file, asked once each: most includes are looked for in every library.
EXISTS = {}


def find(name, folders):
    for folder in folders:
        candidate = os.path.normpath(os.path.join(folder, name))
        if candidate not in EXISTS:
            EXISTS[candidate] = os.path.isfile(candidate)
        if EXISTS[candidate]:
            return candidate
    return None


def owners(libraries):
    owner = {}
    for name, library in libraries.items():
        for source in library['sources']:
            owner.setdefault(os.path.normpath(source), name)
        for folder in library['dirs']:
            for header in headers_in(folder):
                owner.setdefault(os.path.normpath(header), name)
    return owner


def private_faults(libraries, owner):
    """The includes of another library's private headers, one line each, and the sources read."""
    faults, read = [], 0
    for name in libraries:
        library = libraries[name]
        for source in library['sources']:
            read += 1
            for included in includes_of(source):
                if not included.endswith('_p.h'):
                    continue
                found = find(included, [os.path.dirname(source)] + library['dirs'])
                if found is None:
                    found = next((find(included, libraries[other]['dirs']) for other in libraries
                                  if other != name and find(included, libraries[other]['dirs'])), None)
                other = owner.get(found) if found else None
                if other is not None and other != name:
                    faults.append('%s: %s includes %s, private to %s'
                                  % (name, os.path.basename(source), included, other))
    return faults, read


def check(libraries):
    """The faults, one line each, and the number of headers read."""
    owner = owners(libraries)
    faults, read = [], 0
    for name in libraries:
        library = libraries[name]
        user_folders = library['dirs'] + [d for link in library['public'] if link in libraries
                                          for d in libraries[link]['dirs']]
        todo = [h for d in library['dirs'] for h in headers_in(d) if not h.endswith('_p.h')]
        done = set()
        while todo:
            header = os.path.normpath(todo.pop(0))
            if header in done:
                continue
            done.add(header)
            read += 1
            for included in includes_of(header):
                found = find(included, [os.path.dirname(header)] + user_folders)
                if found is not None:
                    if owner.get(found) == name:
                        todo.append(found)
                    continue
                others = [other for other in libraries
                          if other != name and owner.get(find(included, libraries[other]['dirs'])) == other]
                for other in others:
                    how = 'links privately' if other in library['private'] else 'does not link itself'
                    faults.append('%s: %s includes %s of %s, which %s %s'
                                  % (name, os.path.basename(header), included, other, name, how))
    return faults, read


def main():
    if len(sys.argv) != 2:
        raise SystemExit(__doc__)
    libraries = read_list(sys.argv[1])
    if not libraries:
        raise SystemExit('%s names no library' % sys.argv[1])
    faults, read = check(libraries)
    private, sources = private_faults(libraries, owners(libraries))
    for fault in faults + private:
        print(fault)
    if faults:
        print('%d includes of headers of libraries not linked publicly' % len(faults))
    if private:
        print('%d includes of private headers of other libraries' % len(private))
    if faults or private:
        return 1
    print('%d libraries, %d headers, %d sources: links follow includes' % (len(libraries), read, sources))
    return 0


if __name__ == '__main__':
    sys.exit(main())
