#!/usr/bin/env python3
"""The picture script's drawings: every product's block diagram keeps its lines and boxes apart,
and the script refuses one that does not (a path no longer than its arrow head, a line along a
box's edge, a path's name across a box's edge, a row that is no number); a signal path's rows are
read after its name, "below" or not.  Run: test_make_pictures.py <repository>"""
import glob
import json
import os
import sys
import tempfile
import unittest

REPO = sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..', '..')
sys.path.insert(0, os.path.join(REPO, 'scripts'))
import make_pictures  # noqa: E402


def drawings():
    """Every block diagram of the products' descriptions, with the description's path."""
    found = []
    for path in sorted(glob.glob(os.path.join(REPO, 'Corvane', 'src', '**', 'resources', '*.json'), recursive=True)):
        with open(path) as f:
            description = json.load(f)
        for entry in description.get('pictures', {}).get('diagrams', []):
            if 'switch' not in entry:
                found.append((os.path.relpath(path, REPO), entry))
    return found


# A drawing laid out well: two boxes, a path from one to the other with its name above it
# between them, a second below it naming the rows of its controls.
GOOD = {'file': 'good.png', 'size': [600, 300], 'title': 'GOOD',
        'boxes': [[10, 60, 200, 200, 'LEFT'], [390, 60, 200, 200, 'RIGHT']],
        'links': [[210, 120, 390, 120, 'RECEIVE'], [390, 200, 210, 200, 'MIC', 'below', [5, 3]]]}


def altered(link=None, box=None):
    entry = json.loads(json.dumps(GOOD))
    if link:
        entry['links'].append(link)
    if box:
        entry['boxes'].append(box)
    return entry


class MakePictures(unittest.TestCase):
    def test_everyDrawing_keepsItsLinesAndBoxesApart(self):
        found = drawings()
        self.assertTrue(any(entry['file'] == 'va15001blockdiagram.png' for _, entry in found))
        for path, entry in found:
            with self.subTest(description=path, drawing=entry['file']):
                make_pictures.check_diagram(entry)

    def test_goodDrawing_taken(self):
        make_pictures.check_diagram(GOOD)

    def test_faultyDrawing_refused(self):
        rows = [
            ('path an arrow head long', altered(link=[210, 160, 220, 160, 'SHORT']), 'is 10 px long'),
            ('line along a top edge', altered(link=[0, 66, 300, 66, 'ALONG']), 'runs along the edge of the box "LEFT"'),
            ('line along a bottom edge', altered(link=[250, 252, 500, 252]), 'runs along the edge of the box "RIGHT"'),
            ('line along a right edge', altered(link=[220, 40, 220, 280, 'UP', 'below']), 'runs along the edge of the box "LEFT"'),
            ('name across an edge', altered(link=[150, 230, 330, 230, 'A LONG NAME ACROSS']),
             'the name of the path "A LONG NAME ACROSS" runs across the edge of the box'),
            ('upright name across an edge', altered(link=[400, 100, 400, 300, 'UPRIGHT']),
             'the name of the path "UPRIGHT" runs across the edge of the box "RIGHT"'),
            ('row not a number', altered(link=[210, 160, 390, 160, 'ROWS', ['5']]), 'names a row that is not a number'),
        ]
        for name, entry, refusal in rows:
            with self.subTest(name):
                with self.assertRaises(SystemExit) as refused:
                    make_pictures.check_diagram(entry)
                self.assertIn(refusal, str(refused.exception))

    def test_pathParts_readRowsAfterTheName(self):
        self.assertEqual(make_pictures.path_parts([0, 0, 50, 0, 'RX']), ('RX', False, []))
        self.assertEqual(make_pictures.path_parts([0, 0, 50, 0, 'RX', [8]]), ('RX', False, [8]))
        self.assertEqual(make_pictures.path_parts([0, 0, 50, 0, 'MIC', 'below', [5, 4]]), ('MIC', True, [5, 4]))

    def test_faultyDescription_drawsNothing(self):
        out = tempfile.mkdtemp()
        path = os.path.join(out, 'description.json')
        with open(path, 'w') as f:
            json.dump({'product': 'X', 'pictures': {'diagrams': [altered(link=[210, 160, 220, 160, 'SHORT'])]}}, f)
        with self.assertRaises(SystemExit):
            make_pictures.main(path, out)
        self.assertFalse(os.path.exists(os.path.join(out, 'images', 'good.png')))


if __name__ == '__main__':
    unittest.main()
