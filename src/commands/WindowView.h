#pragma once
// What a window's logic asks of the window: show what changed, or close.
class WindowView {
public:
    virtual ~WindowView() = default;
    // What the logic shows changed.
    virtual void Refresh() {}
    // Hides the window; the logic has already run its close.
    virtual void CloseWindow() {}
};
