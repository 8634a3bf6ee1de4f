#!/usr/bin/env python3
"""The form script: every product's description names its caption and the script refuses one
that names none; the caption is the one its sheets print; the VA39-090 family's J1 and J2
interconnect sheets carry no PRODUCT field.  Run: test_make_forms.py <repository>"""
import glob
import json
import os
import re
import sys
import tempfile
import unittest

REPO = sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..', '..')
sys.path.insert(0, os.path.join(REPO, 'scripts'))
import make_forms  # noqa: E402


def descriptions():
    found = []
    for path in glob.glob(os.path.join(REPO, 'Corvane', 'src', '**', 'resources', '*.json'), recursive=True):
        with open(path) as f:
            description = json.load(f)
            if 'sheets' in description or 'sheets_of' in description:
                found.append(path)
    return sorted(found)


def fields_of(pdf):
    return re.findall(r'/FT /Tx /T \(([^)]*)\)', pdf)


class MakeForms(unittest.TestCase):
    def make(self, description):
        out = tempfile.mkdtemp()
        path = os.path.join(out, 'description.json')
        with open(path, 'w') as f:
            json.dump(description, f)
        make_forms.main(path, out)
        forms = {}
        for name in os.listdir(out):
            if name.endswith('.cvnt'):
                with open(os.path.join(out, name), encoding='latin-1') as f:
                    forms[name[:-len('.cvnt')]] = f.read()
        return forms

    def test_everyDescription_namesItsCaption(self):
        self.assertGreaterEqual(len(descriptions()), 1)
        for path in descriptions():
            with open(path) as f:
                description = json.load(f)
            with self.subTest(description=os.path.relpath(path, REPO)):
                self.assertRegex(description.get('caption', ''), r'^[A-Z][A-Z0-9 ]+( - [A-Z0-9 ]+)*$')

    def test_descriptionWithoutCaption_refused(self):
        for caption in (None, '', '  '):
            description = {'product': 'VA14-001', 'folder': 'x',
                           'sheets': [{'name': 'notes', 'kind': 'text', 'title': 'NOTES', 'text': ['A']}]}
            if caption is not None:
                description['caption'] = caption
            with self.subTest(caption=caption):
                with self.assertRaises(SystemExit) as refused:
                    self.make(description)
                self.assertIn('names no "caption"', str(refused.exception))

    def test_va14001Sheets_printTheirOwnCaption(self):
        with open(os.path.join(REPO, 'Corvane', 'src', 'va14', 'va14001', 'resources', 'va14001.json')) as f:
            description = json.load(f)
        forms = self.make(description)
        self.assertIn('notesinterconnect', forms)
        for name, pdf in forms.items():
            with self.subTest(sheet=name):
                self.assertNotIn('AUDIO CONTROLLER', pdf)
                if 'title_block' not in next(s for s in description['sheets'] if s['name'] == name):
                    self.assertIn('(VA14-001 UNIVERSAL RADIO ADAPTER)', pdf)

    def test_sheetsOf_drawsTheBaseSheetsWithItsOwnCaption(self):
        base = os.path.join('Corvane', 'src', 'va39', 'va39001', 'resources', 'connector_forms.json')
        with open(os.path.join(REPO, base)) as f:
            names = {s['name'] for s in json.load(f)['sheets']}
        forms = self.make({'product': 'VA39-N01', 'folder': 'x', 'caption': 'AUDIO CONTROLLER NVG',
                           'sheets_of': base})
        self.assertEqual(set(forms), names)
        self.assertIn('AUDIO CONTROLLER NVG', forms['p1connector'])
        self.assertNotIn('SEVEN USER AUDIO CONTROLLER', forms['p1connector'])

    def test_va39090FamilyJ1J2_haveNoProductField(self):
        for product in ('va39090', 'va39091', 'va39092'):
            with open(os.path.join(REPO, 'Corvane', 'src', 'va39', 'va39090', 'resources', product + '.json')) as f:
                forms = self.make(json.load(f))
            for sheet in ('interconnectsheet2', 'interconnectsheet3'):
                with self.subTest(product=product, sheet=sheet):
                    fields = fields_of(forms[sheet])
                    self.assertIn('IF1', fields)
                    self.assertNotIn('PRODUCT', fields)


if __name__ == '__main__':
    unittest.main()
