#!/usr/bin/env python3
"""Checks every line of a JSON Lines file of character records against the record's JSON Schema.

usage: validate_records.py SCHEMA RECORDS
Exit status 0 when every record holds to the schema, 1 when one does not (or the file holds none), 77 when
python3-jsonschema is not installed here (the check is then skipped).
"""
import json
import sys

try:
    import jsonschema
except ImportError:
    print("python3-jsonschema is not installed: the records are not checked")
    sys.exit(77)


def main(schema_file, records_file):
    with open(schema_file, encoding="utf-8") as f:
        schema = json.load(f)
    jsonschema.Draft202012Validator.check_schema(schema)
    validator = jsonschema.Draft202012Validator(schema)
    failures = checked = 0
    with open(records_file, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            if not line.strip():
                continue
            checked += 1
            for error in validator.iter_errors(json.loads(line)):
                failures += 1
                where = "/".join(str(p) for p in error.absolute_path) or "(the record)"
                print(f"{records_file} line {number}: {where}: {error.message[:300]}")
    if checked == 0:
        print(f"{records_file} holds no records")
        return 1
    print(f"{checked} records checked, {failures} problems")
    return 1 if failures else 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1], sys.argv[2]))
