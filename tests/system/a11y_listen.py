# What a screen reader hears spoken at once: every alert or notification
# that shows, or changes its name while showing, one line each
# ("alert|Distress alarm: call from ..."), until killed.
import sys
import pyatspi

SPOKEN = {pyatspi.ROLE_ALERT: "alert", pyatspi.ROLE_NOTIFICATION: "notification"}


def on(event):
    try:
        role = event.source.getRole()
        if role not in SPOKEN:
            return
        if event.type.startswith("object:state-changed:showing") and not event.detail1:
            return
        name = event.source.name
    except Exception:  # the object went meanwhile
        return
    if name:
        print(f"{SPOKEN[role]}|{name}", flush=True)


for kind in ("object:state-changed:showing", "object:property-change:accessible-name"):
    pyatspi.Registry.registerEventListener(on, kind)
print("listening", flush=True)
pyatspi.Registry.start()
