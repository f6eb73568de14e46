#!/usr/bin/python3
"""The reports bench_report prints, made with ReportLab (Debian's python3-reportlab)
on the same data and layout, for a side-by-side figure:

  reportlab_report.py grouped ROWS.tsv OUT.pdf   the grouped sales list
  reportlab_report.py memo WORDS OUT.pdf         one memo of WORDS words

The sales list: A4, margins of 5 mm, the DejaVu Sans font embedded as the
program does; a 12 mm page header, a 6 mm column header and an 8 mm page
footer with "Página N de M" on every page; per city a Table whose 7 mm first
row (the city and its total) repeats on the pages the city goes on, rows of
4.5 mm and a 7 mm last row with the count and the total; a total at the end.

Prints one line: seconds from reading the data to the written file, the
memory that added (peak resident size against the size before reading) and
the page count.
"""

import datetime
import sys
import time

from reportlab.lib.pagesizes import A4
from reportlab.lib.styles import ParagraphStyle
from reportlab.lib.units import mm
from reportlab.pdfbase import pdfmetrics
from reportlab.pdfbase.ttfonts import TTFont
from reportlab.pdfgen import canvas
from reportlab.platypus import BaseDocTemplate, Frame, PageTemplate, Paragraph, Table, TableStyle

FONT = "DejaVuSans"
pdfmetrics.registerFont(TTFont(FONT, "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"))

MARGIN = 5 * mm
PAGE_HEADER = 12 * mm
COLUMN_HEADER = 6 * mm
PAGE_FOOTER = 8 * mm
COLUMNS = [22 * mm, 93 * mm, 35 * mm, 40 * mm]


def money(value):
    text = f"{value:,.2f}"
    return text.replace(",", "_").replace(".", ",").replace("_", ".")


def peak_kib():
    # VmHWM, not ru_maxrss: a process started by another keeps that one's
    # high mark in ru_maxrss.
    with open("/proc/self/status", encoding="ascii") as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    return 0


class NumberedCanvas(canvas.Canvas):
    """Holds each page until the last, so every footer can say the page count."""

    def __init__(self, *args, **kwargs):
        super().__init__(*args, **kwargs)
        self._pages = []

    def showPage(self):
        self._pages.append(dict(self.__dict__))
        self._startPage()

    def save(self):
        count = len(self._pages)
        for state in self._pages:
            self.__dict__.update(state)
            self.setFont(FONT, 9)
            self.drawRightString(A4[0] - MARGIN, MARGIN + 2 * mm,
                                 f"Página {self._pageNumber} de {count}")
            super().showPage()
        super().save()


def page_bands(pdf, _doc):
    top = A4[1] - MARGIN
    pdf.setFont(FONT, 9)
    pdf.drawString(MARGIN, top - 4 * mm, "Vendas por cidade")
    x = MARGIN
    for caption, width in zip(["Código", "Cliente", "Data", "Valor"], COLUMNS):
        pdf.drawString(x, top - PAGE_HEADER - 4 * mm, caption)
        x += width


def document(path):
    doc = BaseDocTemplate(path, pagesize=A4, leftMargin=MARGIN, rightMargin=MARGIN,
                          topMargin=MARGIN, bottomMargin=MARGIN)
    body = Frame(MARGIN, MARGIN + PAGE_FOOTER, A4[0] - 2 * MARGIN,
                 A4[1] - 2 * MARGIN - PAGE_HEADER - COLUMN_HEADER - PAGE_FOOTER,
                 leftPadding=0, rightPadding=0, topPadding=0, bottomPadding=0)
    doc.addPageTemplates([PageTemplate(frames=[body], onPage=page_bands)])
    return doc


def grouped(tsv, pdf):
    story = []
    style = TableStyle([("FONT", (0, 0), (-1, -1), FONT, 9),
                        ("ALIGN", (3, 0), (3, -1), "RIGHT"),
                        ("VALIGN", (0, 0), (-1, -1), "TOP"),
                        ("LEFTPADDING", (0, 0), (-1, -1), 1.4),
                        ("RIGHTPADDING", (0, 0), (-1, -1), 1.4),
                        ("TOPPADDING", (0, 0), (-1, -1), 0),
                        ("BOTTOMPADDING", (0, 0), (-1, -1), 0)])
    total = 0.0

    def flush(city, rows):
        nonlocal total
        if not rows:
            return
        city_total = sum(row[3] for row in rows)
        total += city_total
        data = [[f"Cidade: {city}", "", "", money(city_total)]]
        for code, client, day, value in rows:
            data.append([code, client, day.strftime("%d/%m/%Y"), money(value)])
        data.append([f"Vendas em {city}:", str(len(rows)), "", money(city_total)])
        heights = [7 * mm] + [4.5 * mm] * len(rows) + [7 * mm]
        story.append(Table(data, colWidths=COLUMNS, rowHeights=heights, repeatRows=1,
                           style=style))

    city = None
    rows = []
    with open(tsv, encoding="utf-8") as source:
        for line in source:
            code, name, client, day, value = line.rstrip("\n").split("\t")
            if name != city:
                flush(city, rows)
                city, rows = name, []
            rows.append((code, client, datetime.date.fromisoformat(day), float(value)))
    flush(city, rows)
    story.append(Table([["Total geral", "", "", money(total)]], colWidths=COLUMNS,
                       rowHeights=[8 * mm], style=style))
    doc = document(pdf)
    doc.build(story, canvasmaker=NumberedCanvas)
    return doc.page


def memo(words, pdf):
    vocabulary = ["troca", "da", "tela", "com", "defeito", "conector", "de", "carga",
                  "configuração", "aparelho", "reparo", "garantia", "peça", "teste"]
    text = " ".join(vocabulary[i % len(vocabulary)] for i in range(words))
    style = ParagraphStyle("memo", fontName=FONT, fontSize=9, leading=10.5)
    doc = document(pdf)
    doc.build([Paragraph(text, style)], canvasmaker=NumberedCanvas)
    return doc.page


def main():
    mode, source, pdf = sys.argv[1:4]
    before = peak_kib()
    start = time.perf_counter()
    pages = grouped(source, pdf) if mode == "grouped" else memo(int(source), pdf)
    seconds = time.perf_counter() - start
    print(f"{seconds:.3f} s, +{(peak_kib() - before) / 1024:.1f} MiB, {pages} páginas")


if __name__ == "__main__":
    main()
