#!/usr/bin/env python3
"""Reads NMEA lines on standard input with python3-nmea2 (checksums checked)
and prints each as JSON: its talker, type and named fields. pynmea2 knows
no DSC sentences; their fields are declared here as IEC 61162-1 lists them."""
import json
import sys

import pynmea2


class DSC(pynmea2.TalkerSentence):
    fields = (
        ("Format specifier", "format"),
        ("Address", "address"),
        ("Category", "category"),
        ("Nature of distress or first telecommand", "first"),
        ("Type of communication or second telecommand", "second"),
        ("Position or channel", "where"),
        ("Time", "time"),
        ("MMSI of ship in distress", "distressed"),
        ("Nature of distress", "nature"),
        ("Acknowledgement", "ack"),
        ("Expansion indicator", "expansion"),
    )


class DSE(pynmea2.TalkerSentence):
    fields = (
        ("Total number of sentences", "total"),
        ("Sentence number", "number"),
        ("Query/reply flag", "flag"),
        ("MMSI", "mmsi"),
        ("Code field", "code"),
        ("Data field", "payload"),
    )


for line in sys.stdin:
    line = line.strip()
    if not line:
        continue
    try:
        s = pynmea2.parse(line, check=True)
        out = {"talker": s.talker, "type": s.sentence_type}
        out.update({name: getattr(s, name) for _, name in s.fields})
    except pynmea2.ParseError as e:
        out = {"error": str(e)}
    print(json.dumps(out), flush=True)
