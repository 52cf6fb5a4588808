#pragma once

// Display lists of the 3D views. An object compiles its drawing into a list once and replays it on
// every paint and pick; the list is compiled again only after the object flags it out of date. Every
// compilation goes through GLCompileList, whose hook lets a test count what was rebuilt.

#include <cstdint>
#include <functional>

// Called with the list name after every compilation; returns the hook it replaces.
using GLCompileHook = std::function<void(uint32_t listName)>;
GLCompileHook SetGLCompileHook(GLCompileHook hook);

// Compiles what `build` draws into the list `listName` (replacing what it held) without executing it.
void GLCompileList(uint32_t listName, const std::function<void()>& build);

// One object's list: compiled when flagged, called on every draw.
class GLDisplayListClass
{
public:
    // `listName` 0: a free name is reserved at the first compilation.
    explicit GLDisplayListClass(uint32_t listName = 0) : listName_(listName) {}

    uint32_t ListName() const { return listName_; }
    bool UpdateGLDisplayList() const { return update_; }
    // Flags the list out of date (the object's drawing changed, or the context was recreated).
    void Invalidate() { update_ = true; }

    // Compiles `build` when flagged, then calls the list; the context must be current.
    void BuildAndCall(const std::function<void()>& build);

private:
    uint32_t listName_;
    bool update_ = true;
};
