#!/usr/bin/env python3
"""Writes the shipped pay item register and the option texts of the dialogs.

    python3 tools/make_pay_item_data.py          # writes both files
    python3 tools/make_pay_item_data.py --check  # exit 1 when they are stale

Sources (UTF-8, readable):  resources/data/pay_items.tsv, resources/data/option_texts.txt
Checked against:            resources/data/esocial/tabela03_natureza_rubricas.tsv
Outputs (Latin-1):          resources/data/F31R0.DA2, resources/data/D01.DEN

F31R0.DA2 holds one 300-byte record of 27 space-padded fields per pay item, in
code order, with no separators; the installer turns it into F31R0.DAT, and the
program lays it into a data folder whose items carry an earlier revision
(field 4) as the update F31R0.DA3. Every code stored in a combo-box field must
have an option in section 601 of D01.DEN that begins with it, so both files are
written and checked together; every nature must be in force in Tabela 03.
"""
import pathlib
import re
import sys

DATA = pathlib.Path(__file__).resolve().parent.parent / "resources" / "data"
PAY_ITEMS = DATA / "pay_items.tsv"
OPTION_TEXTS = DATA / "option_texts.txt"
REGISTER = DATA / "F31R0.DA2"
OPTIONS = DATA / "D01.DEN"
NATURES = DATA / "esocial" / "tabela03_natureza_rubricas.tsv"

RECORD_LENGTH = 300
WIDTHS = [4, 40, 1, 1, 3, 1, 1, 2, 18, 2, 2, 2, 2, 1, 1, 1, 1, 6, 3, 4, 10, 10, 14, 80, 1, 88, 1]
DESCRIPTION_LIMIT = 30  # what the pay item dialog accepts
OPERATOR_CODES = range(700, 850)
COLUMNS = ["code", "description", "kind", "unit", "base", "mult", "fgts", "inss", "irrf",
           "dsr", "var", "trct", "nat"]
# Column -> (register field, option control of dialog 601).
FIELDS = {"kind": (2, 102), "unit": (6, 106), "base": (7, 107), "mult": (8, None),
          "fgts": (9, 109), "inss": (10, 110), "irrf": (11, 111), "dsr": (13, 113),
          "var": (14, 114), "trct": (17, None), "nat": (19, 119)}
NO_CODE = "N"  # field 18: no numeric code
REVISION_FIELD = 4  # the revision of the shipped table, "%03d"

# Codes whose role the calculations, dialogs and files rely on.
FIXED_CODES = [
    1, 11, 21, 23, 25, 90, 92, 179, 234, 242, 251, 265, 291, 300, 310, 317, 321, 325, 326,
    340, 343, 350, 356, 357, 360, 361, 364, 365, 370, 371, 405, 411, 418, 420, 424, 426, 430,
    446, 456, 473, 500, 501, 502, 509, 540, 541, 542, 543, 544, 560, 561, 562, 564, 580, 581,
    582, 583, 600, 601, 604, 628, 633, 655, 670, 671, 676, 677, 679, 680, 684, 685, 691, 695,
    930, 931, 934, 935, 938, 939, 962, 963, 988, 990, 994, 996,
]
# eSocial nature -> the fixed code that stands for it.
NATURE_CODES = {"1003": 30, "9230": 580, "9231": 581, "9232": 582, "9233": 583, "9216": 628,
                "9219": 633, "9258": 655, "9253": 676, "9254": 677}


def read_options(text):
    """Returns (D01.DEN lines, {section: {control: [option texts]}})."""
    lines, sections, section = [], {}, None
    for number, line in enumerate(text.splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        header = re.fullmatch(r"\[(\w+)\]", line)
        option = re.fullmatch(r"(\d+) (\S.*)", line)
        if header:
            section = header.group(1)
            if section in sections:
                raise ValueError(f"option_texts.txt:{number}: section {section} twice")
            sections[section] = {}
        elif option and section:
            sections[section].setdefault(int(option.group(1)), []).append(option.group(2))
        else:
            raise ValueError(f"option_texts.txt:{number}: not a section or option line")
        line.encode("latin-1")
        lines.append(line)
    return lines, sections


def natures_in_force(text):
    """The natures of Tabela 03 with a row that has no end (still in force)."""
    rows = [line.split("\t") for line in text.splitlines()[1:] if line.strip()]
    return {row[0] for row in rows if len(row) > 4 and not row[4].strip()}


def read_items(text):
    """Returns (revision, items)."""
    items, revision = [], None
    for number, line in enumerate(text.splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        values = line.split("\t")
        if values[0] == "revision":
            if len(values) != 2 or not re.fullmatch(r"\d{1,3}", values[1]) or int(values[1]) < 1:
                raise ValueError(f"pay_items.tsv:{number}: revision must be 1 to 999")
            revision = int(values[1])
            continue
        if len(values) != len(COLUMNS):
            raise ValueError(f"pay_items.tsv:{number}: {len(values)} columns, {len(COLUMNS)} expected")
        item = dict(zip(COLUMNS, values))
        item["line"] = number
        items.append(item)
    if revision is None:
        raise ValueError("pay_items.tsv: the revision line is missing")
    return revision, items


def check_items(items, options, in_force):
    errors = []
    combos = options.get("601", {})

    def codes_of(control, width):
        return {text[:width].strip() for text in combos.get(control, [])}

    previous = 0
    for item in items:
        where = f"pay_items.tsv:{item['line']} ({item['code']})"
        if not re.fullmatch(r"\d{3}", item["code"]) or not 1 <= int(item["code"]) <= 999:
            errors.append(f"{where}: code must be 001 to 999")
            continue
        code = int(item["code"])
        if code in OPERATOR_CODES:
            errors.append(f"{where}: 700-849 belong to the operator")
        if code <= previous:
            errors.append(f"{where}: codes must be unique and ascending")
        previous = code
        description = item["description"]
        if not 1 <= len(description) <= DESCRIPTION_LIMIT or description != description.strip():
            errors.append(f"{where}: description must have 1 to {DESCRIPTION_LIMIT} characters")
        try:
            description.encode("latin-1")
        except UnicodeEncodeError:
            errors.append(f"{where}: description outside Latin-1")
        for column, (field, control) in FIELDS.items():
            value = item[column]
            if control and value not in codes_of(control, WIDTHS[field] if field != 19 else 4):
                errors.append(f"{where}: {column} {value!r} has no option in D01.DEN [601] {control}")
        if item["mult"] != "-" and not re.fullmatch(r"\d{1,6},\d{1,6}", item["mult"]):
            errors.append(f"{where}: multiplier must be a decimal with comma or '-'")
        if item["trct"] != "-" and not re.fullmatch(r"\d{1,3}(\.\d{1,2})?", item["trct"]):
            errors.append(f"{where}: termination line must be N or N.N, or '-'")
        if (item["nat"] == "9253") != (item["fgts"] == "31"):
            errors.append(f"{where}: codIncFGTS 31 goes with nature 9253 and only with it")
        if item["nat"] not in in_force:
            errors.append(f"{where}: nature {item['nat']} is not in force in Tabela 03")
        if item["nat"] == "9253" and item["kind"] != "2":
            errors.append(f"{where}: nature 9253 must be a deduction")
    for text in combos.get(119, []):
        if text[:4] not in in_force:
            errors.append(f"option_texts.txt: [601] 119 offers nature {text[:4]}, not in force")
    present = {int(item["code"]): item for item in items if item["code"].isdigit()}
    for code in FIXED_CODES:
        if code not in present:
            errors.append(f"fixed code {code:03d} is missing")
    for nature, code in NATURE_CODES.items():
        if code in present and present[code]["nat"] != nature:
            errors.append(f"{code:03d} must have nature {nature}")
    return errors


def record(item, revision):
    values = [""] * len(WIDTHS)
    values[0] = item["code"]
    values[REVISION_FIELD] = f"{revision:03d}"
    values[1] = item["description"]
    for column, (field, _) in FIELDS.items():
        values[field] = "" if item[column] == "-" else item[column]
    values[18] = NO_CODE
    raw = b""
    for value, width in zip(values, WIDTHS):
        encoded = value.encode("latin-1")
        if len(encoded) > width:
            raise ValueError(f"{item['code']}: {value!r} wider than {width}")
        raw += encoded.ljust(width, b" ")
    assert len(raw) == RECORD_LENGTH  # the last field stays blank: a live record
    return raw


def build():
    option_lines, options = read_options(OPTION_TEXTS.read_text(encoding="utf-8"))
    revision, items = read_items(PAY_ITEMS.read_text(encoding="utf-8"))
    in_force = natures_in_force(NATURES.read_text(encoding="utf-8"))
    errors = check_items(items, options, in_force)
    if errors:
        sys.exit("\n".join(errors))
    register = b"".join(record(item, revision) for item in items)
    option_file = "".join(line + "\n" for line in option_lines).encode("latin-1")
    return {REGISTER: register, OPTIONS: option_file}, len(items)


def main():
    assert sum(WIDTHS) == RECORD_LENGTH
    outputs, count = build()
    if sys.argv[1:] == ["--check"]:
        stale = [path.name for path, data in outputs.items()
                 if not path.exists() or path.read_bytes() != data]
        if stale:
            sys.exit(f"stale: {', '.join(stale)}; run tools/make_pay_item_data.py")
        print(f"{REGISTER.name} and {OPTIONS.name} are up to date ({count} pay items)")
        return
    for path, data in outputs.items():
        path.write_bytes(data)
    print(f"{count} pay items written to {REGISTER.name}; {OPTIONS.name} written")


if __name__ == "__main__":
    main()
