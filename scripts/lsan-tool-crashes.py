#!/usr/bin/env python3
"""Reads CTest's LastTest.log and prints, one per line, the failed tests whose only fault is a
crash of LeakSanitizer's own tracer at exit ("LeakSanitizer has encountered a fatal error")
after every test case passed. Exit status 0 when every failed test is such a case (and at
least one failed), 1 otherwise: then the run fails as it stands."""
import re
import sys

log = open(sys.argv[1], encoding="utf-8", errors="replace").read()
# Each test's record starts with "N/M Testing: NAME" and ends with its "Test Passed." or
# "Test Failed." line (or another verdict such as a timeout).
records = re.split(r"^(?=\d+/\d+ Testing: )", log, flags=re.M)
tool_crashes, other_failures = [], []
for record in records:
    m = re.match(r"\d+/\d+ Testing: (.+)", record)
    if not m:
        continue
    name = m.group(1).strip()
    if re.search(r"^Test Passed\.", record, flags=re.M):
        continue
    only_tool = ("LeakSanitizer has encountered a fatal error" in record
                 and "[  PASSED  ]" in record
                 and "[  FAILED  ]" not in record
                 and "ERROR: AddressSanitizer" not in record
                 and "runtime error:" not in record
                 and "ERROR: LeakSanitizer: detected memory leaks" not in record)
    (tool_crashes if only_tool else other_failures).append(name)

for name in tool_crashes:
    print(name)
sys.exit(0 if tool_crashes and not other_failures else 1)
