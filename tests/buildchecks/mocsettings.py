"""The moc settings of the tree's targets as the build checks read them: those of CMake's moc steps
(<target>_autogen.dir/AutogenInfo.json) and those of the one run over a library's headers
(<target>_moc/settings.json), which have the same form.
"""
import json
import os


def read(path):
    with open(path, encoding='utf-8') as f:
        return json.load(f)


def listed(listing):
    """(path, settings) of every settings file the list names."""
    with open(listing, encoding='utf-8') as f:
        paths = [line.strip() for line in f if line.strip()]
    return [(path, read(path)) for path in paths]


def moc_command(settings, includes=None):
    """moc with the settings' options, definitions and include folders (or those given), and the
    compiler's predefined macros once the build has written them; the file to read goes last."""
    args = [settings['QT_MOC_EXECUTABLE']] + settings.get('MOC_OPTIONS', [])
    args += ['-D' + d for d in settings.get('MOC_DEFINITIONS', []) if d]
    args += ['-I' + i for i in (settings.get('MOC_INCLUDES', []) if includes is None else includes) if i]
    predefs = settings.get('MOC_PREDEFS_FILE')
    if predefs and os.path.exists(predefs):
        args += ['--include', predefs]
    return args
