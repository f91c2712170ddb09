#pragma once

#include <cstdint>

namespace engine::gpu {

/// Whether a GL context is current, so that GPU objects can be made and freed.
bool Ready();
/// Counts up with every context made; an object made under an older one is not the current context's to free.
uint32_t ContextId();
/// GPU objects alive now.
int LiveObjects();
/// The context is gone, and every object with it.
void ContextEnded();

// Makes and frees GL objects of the current context, counting them. Freeing an id of an older context, or 0, does
// nothing.
uint32_t NewBuffer();
uint32_t NewTexture();
uint32_t NewFramebuffer();
uint32_t NewRenderbuffer();
uint32_t NewVertexArray();
void FreeBuffer(uint32_t& id, uint32_t context);
void FreeTexture(uint32_t& id, uint32_t context);
void FreeFramebuffer(uint32_t& id, uint32_t context);
void FreeRenderbuffer(uint32_t& id, uint32_t context);
void FreeVertexArray(uint32_t& id, uint32_t context);

} // namespace engine::gpu
