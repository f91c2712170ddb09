#pragma once

namespace engine {

class Material;
struct GlyphAtlas;

/// The GPU's copies of glyph atlases, for whatever draws text: white pixels with the coverage as alpha, refreshed
/// when the atlas changes, each with an unlit, blended material. Its state belongs to a run.
namespace GlyphTextures {

Material& MaterialFor(const GlyphAtlas& atlas);

} // namespace GlyphTextures
} // namespace engine
