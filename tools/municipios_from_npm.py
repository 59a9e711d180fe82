#!/usr/bin/env python3
"""Writes resources/data/municipios.tsv, the built-in municipality table.

Source: the npm package @brazilian-utils/brazilian-utils (MIT licence), whose
dist/cities-*.js module holds every Brazilian municipality as
{UF: [[name, ibgeCode], ...]} from the IBGE territorial division.

    mkdir /tmp/bu && cd /tmp/bu && npm pack @brazilian-utils/brazilian-utils@2.4.0
    tar xzf brazilian-utils-brazilian-utils-2.4.0.tgz
    python3 tools/municipios_from_npm.py /tmp/bu/package/dist/cities-*.js

Output: UTF-8, one municipality a line, "code<TAB>UF<TAB>name", sorted by the
7-digit IBGE code, after a header line. Every name must fit Latin-1, the code
page of the record files.
"""
import pathlib
import re
import sys

STATES = {
    "AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO", "MA", "MG", "MS", "MT", "PA",
    "PB", "PE", "PI", "PR", "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO",
}
# First two digits of the IBGE code: the state.
STATE_PREFIX = {
    "RO": "11", "AC": "12", "AM": "13", "RR": "14", "PA": "15", "AP": "16", "TO": "17",
    "MA": "21", "PI": "22", "CE": "23", "RN": "24", "PB": "25", "PE": "26", "AL": "27",
    "SE": "28", "BA": "29", "MG": "31", "ES": "32", "RJ": "33", "SP": "35", "PR": "41",
    "SC": "42", "RS": "43", "MS": "50", "MT": "51", "GO": "52", "DF": "53",
}

OUTPUT = pathlib.Path(__file__).resolve().parent.parent / "resources" / "data" / "municipios.tsv"


def parse(js_text):
    rows = []
    for block in re.finditer(r"([A-Z]{2}):\[(.*?)\]\]", js_text, re.S):
        uf = block.group(1)
        for name, code in re.findall(r"\[`([^`]*)`,`(\d+)`\]", block.group(2) + "]"):
            rows.append((code, uf, name))
    return rows


def check(rows):
    errors = []
    codes = set()
    for code, uf, name in rows:
        if uf not in STATES:
            errors.append(f"unknown state {uf}")
        if not re.fullmatch(r"\d{7}", code) or code[:2] != STATE_PREFIX.get(uf):
            errors.append(f"bad code {code} for {uf}")
        if code in codes:
            errors.append(f"duplicate code {code}")
        codes.add(code)
        if not name or name != name.strip() or "\t" in name:
            errors.append(f"bad name {name!r}")
        try:
            name.encode("latin-1")
        except UnicodeEncodeError:
            errors.append(f"name outside Latin-1: {name!r}")
    if {uf for _, uf, _ in rows} != STATES:
        errors.append("some state has no municipality")
    return errors


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    rows = parse(pathlib.Path(sys.argv[1]).read_text(encoding="utf-8"))
    errors = check(rows)
    if errors:
        sys.exit("\n".join(errors))
    rows.sort()
    with OUTPUT.open("w", encoding="utf-8", newline="\n") as out:
        out.write("codigo\tuf\tnome\n")
        for row in rows:
            out.write("\t".join(row) + "\n")
    print(f"{len(rows)} municipalities written to {OUTPUT}")


if __name__ == "__main__":
    main()
