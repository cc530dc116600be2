"""Prints a table file as JSON, read by a reader that we didn't write."""
import json
import sys

from dbfread import DBF

table = DBF(sys.argv[1], load=True)
print(json.dumps({
    "encoding": table.encoding,
    "fields": [f"{field.name} {field.type} {field.length}" for field in table.fields],
    "records": table.records,
    "deleted": table.deleted,
}, default=str))
