#!/usr/bin/env python3
"""Writes a product's connector and interconnect sheets as fillable PDF forms (.cvnt).

The sheets are described in the product description (JSON: "product", "folder" and "sheets");
the program fills their fields by name: DOCNO (document name), PRODUCT (model code), "1".."50"
(pin texts) and IF1..IF24 (interface boxes); an interconnect sheet's "unboxed" pins are listed
with their texts and wired to no box; a box given by a text in place of its number is drawn with
that text and has no field.  A sheet with "title_block" set has a larger title block whose texts
the program fills too (NAME, PNO, PREPARED, TITLE1, TITLE2, PARTNO, SHEET, DOCNO);
"column_fields" names fields over the pin list's signal columns (a connector sheet).  Optional
keys of a sheet: "title_name" false leaves NAME out of the filled title block (the sheet's title
is printed in its place); "sheet_field" true gives the small title block a SHEET field;
"pin_names" names the contacts of a connector sheet (fields by those names instead of pin
numbers); "doc_no" prints that document number in the small title block in place of the DOCNO
field (a sheet the program shows as installed, with no field at all, gives it and no "fields"); "product_field" false prints the product code of an interconnect
sheet instead of filling PRODUCT; "product_field" true gives a
"text" sheet a PRODUCT field; "box_rows" (1) is the least height of an interconnect box in
rows, a box without pins included; a "contacts" sheet lists the fields of a jack's contacts
("contacts": [[field, label] ...]) under the connector's heading; "labels" (pin -> text) prints a
connector or interconnect sheet's pins with fixed texts, and "fields" lists the pins that keep a
field all the same; an interconnect box given as a list of field names is drawn with those fields
stacked in it.  The description's "caption" (the product's own, such as "AUDIO CONTROLLER")
follows the product code in the small title block; a description without one is refused.  A
variant drawn on its base's sheets gives "sheets_of" (the base's description, a path from the
repository) in place of "sheets" (the base may itself draw on another's); "renamed" gives a base sheet
another form name and title; its own "sheets", if any, follow the base's.  Only the
standard library is used.

    make_forms.py [description] [output folder]

The description defaults to the VA39-001's, Corvane/src/va39/va39001/resources/
connector_forms.json; the output folder to data/products/<folder> of the repository.
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(HERE)
VA39001_DESCRIPTION = os.path.join(REPO, 'Corvane', 'src', 'va39', 'va39001', 'resources',
                                   'connector_forms.json')
PAGE_W, PAGE_H = 612, 792          # US letter, portrait: the page the program's view shows
MARGIN = 20
TITLE_W, TITLE_H = 300, 62         # title block, bottom right
FILLED_TITLE_H = 104               # the title block whose texts the program fills
SHEET_CELL_W = 64                  # the small title block's sheet number, when it has one
COLUMN_W = 276                     # one of the two columns of a pin list


def pdf_string(text):
    return '(' + text.replace('\\', '\\\\').replace('(', '\\(').replace(')', '\\)') + ')'


class Sheet:
    """One page: drawing operators and form fields."""

    def __init__(self):
        self.ops = []
        self.fields = []

    def line(self, x1, y1, x2, y2, width=0.6):
        self.ops.append('%.2f w %.2f %.2f m %.2f %.2f l S' % (width, x1, y1, x2, y2))

    def rect(self, x, y, w, h, width=0.8, fill=None):
        if fill is not None:
            self.ops.append('%.2f g %.2f %.2f %.2f %.2f re f 0 g' % (fill, x, y, w, h))
        self.ops.append('%.2f w %.2f %.2f %.2f %.2f re S' % (width, x, y, w, h))

    def circle(self, cx, cy, r, width=0.6):
        k = 0.5523 * r
        self.ops.append('%.2f w %.2f %.2f m' % (width, cx + r, cy))
        for (x1, y1, x2, y2, x3, y3) in (
                (cx + r, cy + k, cx + k, cy + r, cx, cy + r), (cx - k, cy + r, cx - r, cy + k, cx - r, cy),
                (cx - r, cy - k, cx - k, cy - r, cx, cy - r), (cx + k, cy - r, cx + r, cy - k, cx + r, cy)):
            self.ops.append('%.2f %.2f %.2f %.2f %.2f %.2f c' % (x1, y1, x2, y2, x3, y3))
        self.ops.append('S')

    def text(self, x, y, text, size=8, bold=False, align='left'):
        # Helvetica is about 0.5 em per character for the capitals used here.
        width = len(text) * size * (0.6 if bold else 0.55)
        if align == 'center':
            x -= width / 2
        elif align == 'right':
            x -= width
        self.ops.append('BT /%s %.1f Tf %.2f %.2f Td %s Tj ET' % ('F2' if bold else 'F1', size, x, y, pdf_string(text)))

    def field(self, name, x, y, w, h, size=7, multiline=False, centred=False):
        self.fields.append({'name': name, 'rect': (x, y, x + w, y + h), 'size': size,
                            'multiline': multiline, 'centred': centred})


def title_height(spec):
    return FILLED_TITLE_H if spec.get('title_block') else TITLE_H


def filled_title_block(sheet, spec=None):
    """Title block of NAME, TITLE1, TITLE2 over PNO, PARTNO, SHEET, PREPARED and DOCNO."""
    x, y = PAGE_W - MARGIN / 2 - TITLE_W, MARGIN / 2
    h = FILLED_TITLE_H
    sheet.rect(x, y, TITLE_W, h, 1.2)
    rows = [('NAME', 'NAME'), ('TITLE', 'TITLE1'), ('', 'TITLE2')]
    top = y + h
    for i, (label, name) in enumerate(rows):
        ry = top - 16 * (i + 1)
        sheet.line(x, ry, x + TITLE_W, ry, 0.5)
        sheet.text(x + 4, ry + 5, label, 5)
        if name == 'NAME' and spec is not None and spec.get('title_name') is False:
            sheet.text(x + 32, ry + 5, spec['title'], 8, True)
            continue
        sheet.field(name, x + 32, ry + 2, TITLE_W - 36, 13, 8 if name == 'NAME' else 7)
    cells = [('PNO', 'PNO', 50), ('PART NO', 'PARTNO', 90), ('SHEET', 'SHEET', 50), ('PREPARED', 'PREPARED', 110)]
    cy = top - 16 * len(rows) - 20
    sheet.line(x, cy, x + TITLE_W, cy, 0.5)
    cx = x
    for label, name, width in cells:
        sheet.line(cx, cy, cx, cy + 20, 0.5)
        sheet.text(cx + 3, cy + 14, label, 5)
        sheet.field(name, cx + 3, cy + 1, width - 6, 11, 7)
        cx += width
    sheet.text(x + 4, y + 7, 'DOC', 6)
    sheet.field('DOCNO', x + 26, y + 3, TITLE_W - 30, 15, 8)


def frame(sheet, product, title, spec):
    if spec is not None and spec.get('title_block'):
        sheet.rect(MARGIN / 2, MARGIN / 2, PAGE_W - MARGIN, PAGE_H - MARGIN, 1.5)
        filled_title_block(sheet, spec)
        return
    sheet.rect(MARGIN / 2, MARGIN / 2, PAGE_W - MARGIN, PAGE_H - MARGIN, 1.5)
    x, y = PAGE_W - MARGIN / 2 - TITLE_W, MARGIN / 2
    sheet.rect(x, y, TITLE_W, TITLE_H, 1.2)
    sheet.line(x, y + 42, x + TITLE_W, y + 42)
    sheet.line(x, y + 20, x + TITLE_W, y + 20)
    sheet.text(x + 6, y + 48, product + ' ' + spec['caption'], 10, True)
    sheet.text(x + 6, y + 26, title, 10, True)
    if spec is not None and spec.get('sheet_field'):
        # The sheet's number in a set of drawings, filled by the program.
        sheet.line(x + TITLE_W - SHEET_CELL_W, y + 20, x + TITLE_W - SHEET_CELL_W, y + 42, 0.5)
        sheet.text(x + TITLE_W - SHEET_CELL_W + 3, y + 35, 'SHEET', 5)
        sheet.field('SHEET', x + TITLE_W - SHEET_CELL_W + 24, y + 22, SHEET_CELL_W - 27, 12, 8)
    sheet.text(x + 6, y + 7, 'DOC', 6)
    if spec is not None and spec.get('doc_no'):
        # A sheet shown as installed: the document number is printed, there is nothing to fill.
        sheet.text(x + 26, y + 7, spec['doc_no'], 8)
        return
    sheet.field('DOCNO', x + 26, y + 3, TITLE_W - 30, 15, 8)


def connector_sheet(sheet, spec, product):
    frame(sheet, product, spec['title'], spec)
    rows = spec['rows']
    pitch = 22
    widest = max(rows)
    # The connector face, drawn as the D-shaped shell with its pins numbered row by row.
    fx, fy = 40, PAGE_H - 72 - len(rows) * 26
    face_w = (widest - 1) * pitch + 50
    face_h = len(rows) * 26 + 20
    sheet.text(fx, PAGE_H - 40, spec['connector'] + ' - ' + spec['description'], 11, True)
    sheet.ops.append('1.2 w %.2f %.2f m %.2f %.2f l %.2f %.2f l %.2f %.2f l h S' % (
        fx, fy + face_h, fx + face_w, fy + face_h, fx + face_w - 14, fy, fx + 14, fy))
    pin = 1
    for r, count in enumerate(rows):
        y = fy + face_h - 20 - r * 26
        x0 = fx + 25 + (widest - count) * pitch / 2
        for i in range(count):
            sheet.circle(x0 + i * pitch, y, 5)
            sheet.text(x0 + i * pitch, y - 14, str(pin), 6, False, 'center')
            pin += 1
    total = pin - 1
    # The pin list: two columns of number and signal.
    top = fy - 40
    per_column = (total + 1) // 2
    row_h = min(16, (top - MARGIN - title_height(spec) - 20) / per_column)
    labels = spec.get('labels')
    fielded = spec.get('fields', [])
    names = spec.get('pin_names')
    for n in range(1, total + 1):
        column, index = divmod(n - 1, per_column)
        x = 30 + column * COLUMN_W
        y = top - index * row_h
        if names:
            # Named contacts: a wider name column before the signal.
            sheet.text(x, y - row_h + 4, names[n - 1], 7, True)
            sheet.line(x + 50, y - row_h + 2, x + COLUMN_W - 12, y - row_h + 2, 0.3)
            sheet.field(names[n - 1], x + 52, y - row_h + 2, COLUMN_W - 66, row_h - 1, 7)
            continue
        sheet.text(x, y - row_h + 4, 'PIN %d' % n, 7, True)
        sheet.line(x + 38, y - row_h + 2, x + COLUMN_W - 12, y - row_h + 2, 0.3)
        if labels is None or n in fielded:
            sheet.field(str(n), x + 40, y - row_h + 2, COLUMN_W - 54, row_h - 1, 7)
        else:
            sheet.text(x + 42, y - row_h + 4, labels.get(str(n), 'NO CONNECTION'), 7)
    for column in range(2):
        sheet.text(30 + column * COLUMN_W, top + 8, 'PIN', 8, True)
        sheet.text(70 + column * COLUMN_W, top + 8, 'SIGNAL', 8, True)
    for column, name in enumerate(spec.get('column_fields', [])):
        sheet.field(name, 130 + column * COLUMN_W, top + 5, 120, 12, 7)


def interconnect_pin(sheet, spec, p, x, y, w, h):
    """One pin of the unit's connector: its field, or its fixed text when the sheet labels it."""
    labels = spec.get('labels')
    if labels is None or p in spec.get('fields', []):
        sheet.field(str(p), x, y, w, h, 6)
    else:
        sheet.text(x + 2, y + 2, labels.get(str(p), 'NO CONNECTION'), 6)


def interconnect_sheet(sheet, spec, product):
    frame(sheet, product, spec['title'], spec)
    boxes = spec['boxes']
    pins = [p for _, group in boxes for p in group] + spec.get('unboxed', [])
    if len(pins) != len(set(pins)):
        raise SystemExit('%s: a pin is wired to two boxes' % spec['name'])
    top, bottom = PAGE_H - 50, MARGIN + title_height(spec) + 10
    groups = len(boxes) + (1 if spec.get('unboxed') else 0)
    # A box is at least box_rows rows high, room for its equipment's text.
    box_rows = spec.get('box_rows', 1)
    padding = sum(max(0, box_rows - len(group)) for _, group in boxes)
    row_h = min(14, (top - bottom) / (len(pins) + padding + groups * 0.4))
    gap = row_h * 0.4
    # The unit: its connector with one line per pin.
    ux, uw = 30, 250
    if spec.get('product_field') is False:
        sheet.text(ux, top + 12, product, 11, True)
    else:
        sheet.field('PRODUCT', ux, top + 8, 150, 16, 11)
    sheet.text(ux + uw - 4, top + 12, spec['connector'], 11, True, 'right')
    y = top
    bx, bw = 400, 170
    for box, group in boxes:
        first = y
        for p in group:
            sheet.text(ux + 4, y - row_h + 3, str(p), 6, True)
            interconnect_pin(sheet, spec, p, ux + 20, y - row_h + 1, uw - 24, row_h - 1)
            sheet.line(ux + uw, y - row_h / 2, bx, y - row_h / 2, 0.4)
            y -= row_h
        # Equipment wired elsewhere still has its box.
        y -= max(0, box_rows - len(group)) * row_h
        height = first - y
        sheet.rect(bx, y, bw, height, 0.8)
        if isinstance(box, list):
            # Equipment the program names: one field per line, top to bottom.
            line_h = (height - 2) / len(box)
            for i, name in enumerate(box):
                sheet.field(name, bx + 2, y + height - 1 - (i + 1) * line_h, bw - 4, line_h, 7, False, True)
        elif isinstance(box, str):
            # Equipment the drawing names itself: its lines centred in the box.
            lines = box.split('\n')
            for i, line in enumerate(lines):
                sheet.text(bx + bw / 2, y + height / 2 + 4 * len(lines) - 8 * i - 6, line, 7, True, 'center')
        else:
            sheet.text(bx + bw + 4, y + height / 2 - 3, 'IF%d' % box, 5)
            sheet.field('IF%d' % box, bx + 2, y + 1, bw - 4, height - 2, 7, True, True)
        y -= gap
    # Pins the drawing wires to no box of the aircraft side.
    for p in spec.get('unboxed', []):
        sheet.text(ux + 4, y - row_h + 3, str(p), 6, True)
        interconnect_pin(sheet, spec, p, ux + 20, y - row_h + 1, uw - 24, row_h - 1)
        y -= row_h
    if spec.get('unboxed'):
        y -= gap
    sheet.rect(ux, y + gap, uw, top - y - gap, 1.2)


def contacts_sheet(sheet, spec, product):
    frame(sheet, product, spec['title'], spec)
    sheet.text(40, PAGE_H - 40, spec['connector'] + ' - ' + spec['description'], 11, True)
    # The jack's plug, tip to the left, with its contacts numbered from the tip.
    contacts = spec['contacts']
    px, py, seg = 60, PAGE_H - 120, 60
    for i in range(len(contacts)):
        sheet.rect(px + i * seg, py, seg - 4, 24, 0.8, 0.9 - 0.1 * i)
        sheet.text(px + i * seg + seg / 2 - 2, py - 12, str(i + 1), 7, True, 'center')
    top = py - 50
    for i, (name, label) in enumerate(contacts):
        y = top - i * 26
        sheet.text(40, y + 4, '%d  %s' % (i + 1, label), 8, True)
        sheet.line(150, y + 1, PAGE_W - 40, y + 1, 0.3)
        sheet.field(name, 152, y + 2, PAGE_W - 194, 14, 8)


def text_sheet(sheet, spec, product):
    frame(sheet, product, spec['title'], spec)
    if spec.get('product_field'):
        # An interconnect drawing of notes or options: the program fills its product code.
        sheet.field('PRODUCT', 30, PAGE_H - 42, 150, 16, 11)
    y = PAGE_H - (76 if spec.get('product_field') else 60)
    for line in spec['text']:
        sheet.text(30, y, line, 8, line.endswith(':'))
        y -= 15


def write_pdf(sheet, path):
    objects = []

    def add(body):
        objects.append(body)
        return len(objects)

    catalog = add(None)
    pages = add(None)
    page = add(None)
    helv = add('<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>')
    bold = add('<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica-Bold /Encoding /WinAnsiEncoding >>')
    stream = '\n'.join(['0 G 0 g'] + sheet.ops) + '\n'
    content = add('<< /Length %d >>\nstream\n%sendstream' % (len(stream.encode('latin-1')), stream))
    field_refs = []
    for f in sheet.fields:
        flags = 4096 if f['multiline'] else 0
        body = ('<< /Type /Annot /Subtype /Widget /FT /Tx /T %s /Rect [%.2f %.2f %.2f %.2f] /F 4 /P %d 0 R'
                ' /DA (/Helv %d Tf 0 g) /Q %d /Ff %d /V () >>') % (
            pdf_string(f['name']), *f['rect'], page, f['size'], 1 if f['centred'] else 0, flags)
        field_refs.append(add(body))
    refs = ' '.join('%d 0 R' % r for r in field_refs)
    objects[catalog - 1] = ('<< /Type /Catalog /Pages %d 0 R /AcroForm << /Fields [%s] /DR << /Font << /Helv %d 0 R >> >>'
                            ' /DA (/Helv 0 Tf 0 g) >> >>') % (pages, refs, helv)
    objects[pages - 1] = '<< /Type /Pages /Kids [%d 0 R] /Count 1 >>' % page
    objects[page - 1] = ('<< /Type /Page /Parent %d 0 R /MediaBox [0 0 %d %d] /Contents %d 0 R'
                         ' /Resources << /Font << /F1 %d 0 R /F2 %d 0 R /Helv %d 0 R >> >> /Annots [%s] >>') % (
        pages, PAGE_W, PAGE_H, content, helv, bold, helv, refs)
    out = bytearray(b'%PDF-1.4\n%\xe2\xe3\xcf\xd3\n')
    offsets = []
    for number, body in enumerate(objects, start=1):
        offsets.append(len(out))
        out += ('%d 0 obj\n%s\nendobj\n' % (number, body)).encode('latin-1')
    xref = len(out)
    out += ('xref\n0 %d\n0000000000 65535 f \n' % (len(objects) + 1)).encode('latin-1')
    for offset in offsets:
        out += ('%010d 00000 n \n' % offset).encode('latin-1')
    out += ('trailer\n<< /Size %d /Root %d 0 R >>\nstartxref\n%d\n%%%%EOF\n' % (len(objects) + 1, catalog, xref)).encode('latin-1')
    with open(path, 'wb') as f:
        f.write(out)


KINDS = {'connector': connector_sheet, 'interconnect': interconnect_sheet, 'text': text_sheet,
         'contacts': contacts_sheet}


def sheets(description):
    if 'sheets_of' in description:
        with open(os.path.join(REPO, description['sheets_of'])) as f:
            base = sheets(json.load(f))
        # "renamed" gives a base sheet another form name and title: {name: [new name, new title]}.
        renamed = description.get('renamed', {})
        base = [dict(spec, name=renamed[spec['name']][0], title=renamed[spec['name']][1])
                if spec['name'] in renamed else spec for spec in base]
        return base + description.get('sheets', [])
    return description['sheets']


def main(description_file=VA39001_DESCRIPTION, out_dir=None):
    with open(description_file) as f:
        description = json.load(f)
    # Another product's caption on a sheet is a wrong drawing: every description names its own.
    caption = description.get('caption')
    if not isinstance(caption, str) or not caption.strip():
        raise SystemExit('%s: the description names no "caption" of its product' % description_file)
    if out_dir is None:
        out_dir = os.path.join(REPO, 'data', 'products', description['folder'])
    os.makedirs(out_dir, exist_ok=True)
    for spec in sheets(description):
        spec = dict(spec, caption=caption)
        sheet = Sheet()
        KINDS[spec['kind']](sheet, spec, description['product'])
        write_pdf(sheet, os.path.join(out_dir, spec['name'] + '.cvnt'))


if __name__ == '__main__':
    main(*sys.argv[1:3])
