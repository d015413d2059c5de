#pragma once

class QQuickWindow;

// For the start-up benchmark: at the window's first frame, prints "first-frame-ns N rss-kib M" (the
// wall clock, so the caller can subtract the moment it started the process, and the resident memory),
// gives the start-up's work two seconds to end, lets the app sit idle for KAVELIN_PROBE_IDLE_SECONDS
// (2 unless set), prints "idle-cpu-ms N wakeups M settled-rss-kib K" (processor time and context
// switches of all its threads in that time, the probe's own timer that ends it one of them, and the
// resident memory once the start-up's work is done) and quits.
void ProbeStartup(QQuickWindow& window);
