#pragma once

#include "core/config/WindowPlace.h"

class QWidget;

// A top-level window's place, as the settings keep it (WindowPlace), taken
// from the window and put back on it.
namespace window_position {

// Records the state first, then puts the window in the normal state, so the
// bounds taken are the normal bounds.
WindowPlace take(QWidget &window);

// What the place lacks stays as the window has it; the window is kept
// within reach on a screen (its title bar and some of its width), enabled;
// the state is applied last and only when it differs from the current one.
void restore(QWidget &window, const WindowPlace &place);

} // namespace window_position
