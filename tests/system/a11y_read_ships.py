# Reads the console's Chart page as a screen reader does: the table of
# stations on the sea, row by row, and the chart's description; one line each.
import sys
import time
import pyatspi


def find(node, test, depth=0):
    if depth > 40 or node is None:
        return None
    try:
        if test(node):
            return node
        for i in range(node.childCount):
            found = find(node.getChildAtIndex(i), test, depth + 1)
            if found:
                return found
    except Exception:
        return None
    return None


desktop = pyatspi.Registry.getDesktop(0)
deadline = time.time() + 20
app = table = chart = None
while time.time() < deadline and not (table and chart):
    for i in range(desktop.childCount):
        a = desktop.getChildAtIndex(i)
        if a is not None and a.name == "chart_probe":
            app = a
    if app:
        table = find(app, lambda n: n.getRole() == pyatspi.ROLE_TABLE and n.name == "Stations on the sea")
        chart = find(app, lambda n: n.name == "Chart")
    time.sleep(0.3)
if not table:
    print("no table")
    sys.exit(1)
t = table.queryTable()
headers = [t.getColumnHeader(c).name for c in range(t.nColumns)]
print("columns|" + "|".join(headers))
for r in range(t.nRows):
    print("row|" + "|".join(t.getAccessibleAt(r, c).name for c in range(t.nColumns)))
# The description follows the selection the program made as it started: read
# it again until it says so (the bus may still carry an earlier one).
deadline = time.time() + 10
while chart and time.time() < deadline and not chart.description.startswith("Selected"):
    time.sleep(0.3)
    chart = find(app, lambda n: n.name == "Chart")
if chart:
    print("chart|%s|%s" % (chart.getRoleName(), chart.description))
