# A screen reader's part for benchmarks: registers for the events a screen
# reader listens to, so that the toolkit's bridge sends them; with --read it
# also asks each event's object its name and role, as a screen reader does
# before it speaks. Runs until killed.
import sys
import pyatspi

READ = "--read" in sys.argv


def on(event):
    if not READ:
        return
    try:
        event.source.name
        event.source.getRole()
    except Exception:  # the object went meanwhile
        pass


for kind in ("object:children-changed", "object:state-changed", "object:text-changed", "object:property-change",
             "focus:", "object:active-descendant-changed", "object:selection-changed"):
    pyatspi.Registry.registerEventListener(on, kind)
pyatspi.Registry.start()
