# A screen reader's part for benchmarks: registers for the events a screen
# reader listens to, so that the toolkit's bridge sends them; runs until killed.
import pyatspi
def on(event):
    pass
for kind in ("object:children-changed", "object:state-changed", "object:text-changed", "object:property-change",
             "focus:", "object:active-descendant-changed", "object:selection-changed"):
    pyatspi.Registry.registerEventListener(on, kind)
pyatspi.Registry.start()
