/*
 * Displaces the vertices of a world text at a steady rate. A routine rebuilds the text's mesh,
 * then repeatedly hands input and live vertices to the subclass and uploads the result. A text
 * change marks the input stale, and the next application copies it from the live vertices unless
 * the effect is degenerative. Listening lasts from enable to disable, and the routine starts only
 * once OnStart has run.
 */
#include "graphics/effects/base_text_effect.h"

#include "engine/scene/scene_object.h"
#include "engine/text/text_mesh.h"
#include "foundation/vectors/vector3_util.h"

namespace octolane {

namespace {

constexpr int CharacterCorners = 4;

} // namespace

engine::WorldText* BaseTextEffect::text() {
    if (!_text) _text = Object().GetComponent<engine::WorldText>();
    return _text.Get();
}

void BaseTextEffect::OnWake() { _text = Object().GetComponent<engine::WorldText>(); }

void BaseTextEffect::OnEnable() {
    engine::TextMesh::AnyTextChanged().Add(this, &BaseTextEffect::OnAnyTextChanged);
    if (isStarted) StartAnimating();
}

void BaseTextEffect::OnStart() {
    isStarted = true;
    StartAnimating();
}

void BaseTextEffect::OnDisable() {
    engine::TextMesh::AnyTextChanged().Remove(this, &BaseTextEffect::OnAnyTextChanged);
    // A routine outlives a disabled component; left running, enabling again would add a second one.
    animation.Stop();
}

void BaseTextEffect::StartAnimating() {
    animation.Stop();
    animation = StartRoutine(AnimateGeometry());
}

void BaseTextEffect::OnTextChanged() {
    inputMeshInfo.clear();
    hasTextChanged = true;
}

void BaseTextEffect::OnAnyTextChanged(engine::Component& changedText) {
    if (&changedText == _text.Get()) OnTextChanged();
}

engine::Routine BaseTextEffect::AnimateGeometry() {
    // Rebuilt first so that the copy taken by the first application holds undisplaced vertices,
    // not those left by an earlier run.
    _text->ForceMeshUpdate(true);
    OnTextChanged();
    while (true) {
        ApplyEffect();
        if (animationRate <= 0) co_return;
        co_await engine::Seconds(1.0 / animationRate);
    }
}

void BaseTextEffect::ApplyEffect() {
    std::vector<engine::TextVertex>& live = _text->MutableVertices();
    if (hasTextChanged) {
        // The degenerative kind reads what it wrote, so it starts from the live vertices each time.
        if (!isDegenerative) inputMeshInfo = live;
        hasTextChanged = false;
    }
    // The degenerative kind passes one vector as both input and output, so a subclass must read a
    // vertex before it writes it.
    ApplyEffect(isDegenerative ? live : inputMeshInfo, live);
    _text->UpdateVertexData();
}

void ShakeVertexTextEffect::ApplyEffect(const std::vector<engine::TextVertex>& input,
                                        std::vector<engine::TextVertex>& output) {
    const engine::TextGeometry& layout = text()->GetTextInfo();
    for (const engine::TextCharacter& character : layout.characters) {
        if (!character.isVisible) continue;
        for (int k = 0; k < CharacterCorners; ++k) {
            // A character's corners are consecutive: vertexIndex 8 covers vertices 8 to 11, and
            // each gets its own offset.
            auto v = static_cast<size_t>(character.vertexIndex) + k;
            output.at(v).position = input.at(v).position + Vector3Util::GetRandomVector(strength);
        }
    }
}

REFLECT(BaseTextEffect, engine::Component) { FIELDS(isDegenerative, animationRate, _text); }
REFLECT(ShakeVertexTextEffect, BaseTextEffect) { FIELDS(strength); }

} // namespace octolane
