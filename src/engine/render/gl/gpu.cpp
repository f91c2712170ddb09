/*
 * Makes and frees GL names while keeping count of those alive. Made counts a name that GL gave
 * out, and FreeIn counts it off again; the wrappers around them differ in the GL call they make.
 * Freeing takes the id of the context that the name was made in.
 */
#include "engine/render/gl/gpu.h"

#include <GLES3/gl3.h>

#include "engine/render/gl/gpu_context.h"

namespace engine::gpu {
namespace {

int live = 0;

uint32_t Made(GLuint id) {
    if (id) ++live;
    return id;
}

// Deletes in the owning context alone, and while it is current, since the same number may name
// another object in a later one. The caller's name is zeroed either way, so a second call does
// nothing.
template <class Free>
void FreeIn(uint32_t& id, uint32_t context, Free free) {
    if (id && context == ContextId() && Ready()) {
        GLuint name = id;
        free(name);
        --live;
    }
    id = 0;
}

} // namespace

bool Ready() { return GpuContext::Current(); }
uint32_t ContextId() { return GpuContext::Id(); }
int LiveObjects() { return live; }
// The context's objects die with it, so they are not counted off one by one.
void ContextEnded() { live = 0; }

uint32_t NewBuffer() {
    GLuint id = 0;
    glGenBuffers(1, &id);
    return Made(id);
}
uint32_t NewTexture() {
    GLuint id = 0;
    glGenTextures(1, &id);
    return Made(id);
}
uint32_t NewFramebuffer() {
    GLuint id = 0;
    glGenFramebuffers(1, &id);
    return Made(id);
}
uint32_t NewRenderbuffer() {
    GLuint id = 0;
    glGenRenderbuffers(1, &id);
    return Made(id);
}
uint32_t NewVertexArray() {
    GLuint id = 0;
    glGenVertexArrays(1, &id);
    return Made(id);
}

void FreeBuffer(uint32_t& id, uint32_t context) {
    FreeIn(id, context, [](GLuint name) { glDeleteBuffers(1, &name); });
}
void FreeTexture(uint32_t& id, uint32_t context) {
    FreeIn(id, context, [](GLuint name) { glDeleteTextures(1, &name); });
}
void FreeFramebuffer(uint32_t& id, uint32_t context) {
    FreeIn(id, context, [](GLuint name) { glDeleteFramebuffers(1, &name); });
}
void FreeRenderbuffer(uint32_t& id, uint32_t context) {
    FreeIn(id, context, [](GLuint name) { glDeleteRenderbuffers(1, &name); });
}
void FreeVertexArray(uint32_t& id, uint32_t context) {
    FreeIn(id, context, [](GLuint name) { glDeleteVertexArrays(1, &name); });
}

} // namespace engine::gpu
