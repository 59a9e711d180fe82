#!/usr/bin/env python3
"""Writes the form templates and the code descriptions the forms print.

    python3 tools/make_form_templates.py          # writes both files
    python3 tools/make_form_templates.py --check  # exit 1 when they are stale

Sources (UTF-8, readable):  resources/data/form_templates.txt,
                            resources/data/code_descriptions.txt and the
                            eSocial tables of resources/data/esocial
Outputs (Latin-1):          resources/data/D02.DEN, resources/data/D03.DEN

form_templates.txt lays the forms out in rows of boxes; this script turns
each statement into item lines of fixed columns (docs/FORM_TEMPLATES.md):

    [B304]                  a section; "width W" sets the form width (tenths of mm)
    face a|t                Arial or Times New Roman from the next item on
    title H SIZE "text"     bold text centred across the form, H high
    band H "text"           a grey band across the form with a bold caption
    row H                   a row of boxes H high below what came before
    box W "caption" [VALUE [ALIGN]]
                            a box W wide in the row: the caption at its top,
                            the value under it (VALUE: ^c001, ~a631, ... as
                            in paragraph templates; ALIGN l, c, d or e)
    note W SIZE "text" [ALIGN]  text without a frame in the row
    field W VALUE [ALIGN]   a cell of a table: a frame the row's height with a
                            value in 9 points
    rule                    a line across the form
    sign W "caption"        a signature line at the bottom of the row with
                            its caption under it
    para LINES SIZE [ALIGN] "template"
                            a paragraph template across the form (ALIGN P
                            justified by default), the base line moved below it
    gap H                   empty space
    repeat N ... end        the statements between, N times; {expr} is
                            replaced by the value of expr with n = 0..N-1
"""
import csv
import pathlib
import re
import shlex
import sys

DATA = pathlib.Path(__file__).resolve().parent.parent / "resources" / "data"
SOURCE = DATA / "form_templates.txt"
CODES = DATA / "code_descriptions.txt"
TEMPLATES = DATA / "D02.DEN"
DESCRIPTIONS = DATA / "D03.DEN"
ESOCIAL = DATA / "esocial"
# Worker field -> eSocial table whose codes the field stores.
CODE_TABLES = {101: "tabela19_motivos_desligamento.tsv", 81: "tabela01_categorias.tsv",
               42: "graus_instrucao.tsv", 43: "estados_civis.tsv", 40: "racas_cores.tsv"}
TEXT_LIMIT = 440
VALUE = re.compile(r"^([\^~])([0a-zA-Z])(\d{3})$")


def item(drawing=" ", face=" ", x1=0, y1="0", x2=0, y2=0, cap=("0", 8, " ", " "),
         val=("0", 10, " ", " "), kind=" ", source=" ", field=0, after=" ", text=""):
    line = "%c%c%5d%5s%5d%5d%4s%2d%c%c%4s%2d%c%c%c%c%03d%c" % (
        drawing, face, x1, y1, x2, y2, cap[0], cap[1], cap[2], cap[3], val[0], val[1], val[2],
        val[3], kind, source, field, after)
    if len(text) > TEXT_LIMIT:
        raise ValueError(f"text longer than {TEXT_LIMIT} characters: {text[:40]}...")
    return line + text


class Section:
    def __init__(self, header):
        self.lines = [header]
        self.width = 1840
        self.pending = 0  # the height of the block above, moved over before the next one
        self.face = " "
        self.x = 0
        self.height = 0

    def add(self, **fields):
        fields.setdefault("face", self.face)
        self.face = " "
        self.lines.append(item(**fields))

    def block(self, height):
        if self.pending:
            self.add(y1=f"{self.pending}+")
        self.pending = height
        self.x = 0
        self.height = height

    @staticmethod
    def value(text, where):
        m = VALUE.match(text)
        if not m:
            raise ValueError(f"{where}: value {text!r} is not like ^c001")
        return m.group(1), m.group(2), int(m.group(3))

    def statement(self, words, where):
        op, args = words[0], words[1:]
        if op == "width":
            self.width = int(args[0])
        elif op == "face":
            self.face = args[0]
        elif op == "gap":
            self.block(int(args[0]))
        elif op == "title":
            self.block(int(args[0]))
            self.add(x2=self.width, cap=("0", int(args[1]), "b", "c"), text=args[2])
        elif op == "band":
            self.block(int(args[0]))
            self.add(drawing="5", x2=self.width, y2=int(args[0]))
            self.add(x1=15, y1="8", x2=self.width - 15, cap=("0", 7, "b", " "), text=args[1])
        elif op == "row":
            self.block(int(args[0]))
        elif op == "box":
            width = int(args[0])
            self.add(drawing="4", x1=self.x, x2=self.x + width, y2=self.height)
            kind = source = " "
            field = 0
            align = args[3] if len(args) > 3 else " "
            if len(args) > 2:
                kind, source, field = self.value(args[2], where)
            self.add(x1=self.x + 12, y1="6", x2=self.x + width - 12, cap=("0", 6, " ", " "),
                     val=("28", 9, " ", align if align != "l" else " "), kind=kind,
                     source=source, field=field, text=args[1])
            self.x += width
        elif op == "note":
            width, size = int(args[0]), int(args[1])
            align = args[3] if len(args) > 3 else " "
            self.add(x1=self.x, y1="10", x2=self.x + width, cap=("0", size, " ", align),
                     text=args[2])
            self.x += width
        elif op == "field":
            width = int(args[0])
            kind, source, field = self.value(args[1], where)
            align = args[2] if len(args) > 2 else " "
            self.add(drawing="4", x1=self.x, x2=self.x + width, y2=self.height)
            self.add(x1=self.x + 12, y1="4", x2=self.x + width - 12,
                     val=("0", 9, " ", align if align != "l" else " "), kind=kind, source=source,
                     field=field)
            self.x += width
        elif op == "rule":
            self.block(0)
            self.add(drawing="1", x2=self.width)
        elif op == "sign":
            width = int(args[0])
            self.add(drawing="1", x1=self.x + 40, y1=str(self.height - 60), x2=self.x + width - 40,
                     y2=self.height - 60)
            self.add(x1=self.x + 40, y1=str(self.height - 50), x2=self.x + width - 40,
                     cap=("0", 7, " ", "c"), text=args[1])
            self.x += width
        elif op == "para":
            lines, size = int(args[0]), int(args[1])
            align, text = (args[2], args[3]) if len(args) > 3 else ("P", args[2])
            self.block(0)
            self.add(x1=0, y1="10", x2=self.width, cap=("0", size, " ", align), kind="@",
                     field=lines, after="+", text=text)
            self.pending = 30
        else:
            raise ValueError(f"{where}: unknown statement {op!r}")


def expand(lines):
    """Unrolls repeat blocks: (line number, words) for every statement."""
    out, i = [], 0
    while i < len(lines):
        number, words = lines[i]
        if words[0] == "repeat":
            depth, j = 1, i + 1
            while depth:
                if j >= len(lines):
                    raise ValueError(f"line {number}: repeat without end")
                depth += {"repeat": 1, "end": -1}.get(lines[j][1][0], 0)
                j += 1
            body = expand(lines[i + 1:j - 1])
            for n in range(int(words[1])):
                for num, w in body:
                    out.append((num, [re.sub(r"\{([^}]*)\}", lambda m: str(eval(m.group(1), {"n": n})), x)
                                      for x in w]))
            i = j
        else:
            out.append((number, words))
            i += 1
    return out


def build_templates(text):
    sections, statements = [], []
    for number, line in enumerate(text.splitlines(), 1):
        if not line.strip() or line.lstrip().startswith("#"):
            continue
        if line.startswith("["):
            statements.append((number, [line.strip()]))
        else:
            statements.append((number, shlex.split(line)))
    section = None
    for number, words in expand(statements):
        if words[0].startswith("["):
            if section:
                sections.append(section)
            section = Section(words[0])
        elif section is None:
            raise ValueError(f"line {number}: a statement before the first section")
        else:
            section.statement(words, f"line {number}")
    if section:
        sections.append(section)
    names = [s.lines[0] for s in sections]
    if len(set(names)) != len(names):
        raise ValueError("a section appears twice")
    return "".join(line + "\r\n" for s in sections for line in s.lines)


def build_descriptions(text):
    lines = []
    for field, table in sorted(CODE_TABLES.items()):
        with open(ESOCIAL / table, encoding="utf-8") as f:
            for row in csv.DictReader(f, delimiter="\t"):
                if row["code"].isdigit():
                    lines.append("%03d.%03d %s" % (field, int(row["code"]), row["description"]))
    for number, line in enumerate(text.splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        if not re.match(r"^\d{3}\.\d{3} \S", line):
            raise ValueError(f"code_descriptions.txt line {number}: not like '076.001 text'")
        lines.append(line)
    return "".join(line + "\r\n" for line in lines)


def main():
    outputs = {
        TEMPLATES: build_templates(SOURCE.read_text(encoding="utf-8")).encode("latin-1"),
        DESCRIPTIONS: build_descriptions(CODES.read_text(encoding="utf-8")).encode("latin-1",
                                                                                 "replace"),
    }
    if "--check" in sys.argv[1:]:
        stale = [p.name for p, b in outputs.items() if not p.exists() or p.read_bytes() != b]
        if stale:
            print("stale: " + ", ".join(stale) + " (run tools/make_form_templates.py)")
            return 1
        return 0
    for path, data in outputs.items():
        path.write_bytes(data)
    return 0


if __name__ == "__main__":
    sys.exit(main())
