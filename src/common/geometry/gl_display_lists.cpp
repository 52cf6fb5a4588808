#include "common/geometry/gl_display_lists.h"

#include <GL/gl.h>

#include <utility>

namespace {

GLCompileHook& CompileHook()
{
    static GLCompileHook hook;
    return hook;
}

} // namespace

GLCompileHook SetGLCompileHook(GLCompileHook hook)
{
    return std::exchange(CompileHook(), std::move(hook));
}

void GLCompileList(uint32_t listName, const std::function<void()>& build)
{
    glNewList(listName, GL_COMPILE);
    try {
        build();
    } catch (...) {
        // An open list would swallow every later call of the context, the next paint's included.
        glEndList();
        throw;
    }
    glEndList();
    if (CompileHook()) {
        CompileHook()(listName);
    }
}

void GLDisplayListClass::BuildAndCall(const std::function<void()>& build)
{
    if (listName_ == 0) {
        listName_ = glGenLists(1);
    }
    if (update_) {
        GLCompileList(listName_, build);
        update_ = false;
    }
    glCallList(listName_);
}
