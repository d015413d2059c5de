#pragma once

class QQuickWindow;

// For the start-up benchmark: at the window's first frame, prints "first-frame-ns N rss-kib M" (the
// wall clock, so the caller can subtract the moment it started the process, and the resident memory),
// gives the start-up's network work two seconds to end, lets the app sit idle for two more, prints
// "idle-cpu-ms N" (processor time spent in those last two) and quits.
void ProbeStartup(QQuickWindow& window);
