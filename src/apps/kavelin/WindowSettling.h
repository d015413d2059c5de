#pragma once

class QObject;
class QQuickWindow;

// The first object of the window that still moves (an animation running, also a Behavior's, or a
// transition) or loads (a picture or a page whose status is Loading); none once the window shows
// where its last change leads.
const QObject* FirstUnsettled(const QQuickWindow& window);
