#pragma once
// Waiting on the event loop as a user waits on the window, before and during a measurement.

#include <functional>

class QWidget;

// Runs the event loop until a pass finds nothing to do, as it does before a user can act in a
// new window: one pass leaves the events that the first posts, such as the status bar's layout.
void ProcessEventsUntilIdle();

// Runs `first`, then the event loop until the widget has been painted: the window may schedule
// its repaint from an event handled in the first pass, and the open is not over until it is on
// screen. Pointer input processes events itself, so the widget may be painted within `first`.
void ProcessEventsUntilPainted(QWidget *widget, const std::function<void()> &first = {});
