#pragma once

namespace engine::shader_sources {

/// GLSL ES 3.00 of the built-in programs. The mesh programs take their pose per instance (locations 4 to 7), so one
/// path draws one copy or a thousand.
extern const char* const MeshVertex;
extern const char* const MeshFragment;
extern const char* const DepthVertex;
extern const char* const DepthFragment;
extern const char* const FullscreenVertex;
extern const char* const SkyFragment;
extern const char* const BlitFragment;

} // namespace engine::shader_sources
