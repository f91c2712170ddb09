#pragma once

#include <cstdint>

#include "app/scheduling/updateable_behaviour.h"
#include "engine/core/ref.h"
#include "engine/scene/transform.h"

namespace octolane {

/// Which coordinates a TransformLerp blends for one channel.
enum class LerpSpace : int32_t { None = 0, Local = 1, World = 2 };

/// Keeps a target transform blended between up to three source transforms.
class TransformLerp : public UpdateableBehaviour {
public:
    void OnStart() override;

    bool isActiveInEditor = false;
    engine::Ref<engine::Transform> sourceA;
    engine::Ref<engine::Transform> sourceB;
    float factor = 0.5f; ///< From A to B.
    engine::Ref<engine::Transform> sourceC;
    float factorC = 0.5f;                  ///< Towards C.
    engine::Ref<engine::Transform> target; ///< Its own transform when none is set.
    LerpSpace position = LerpSpace::World;
    LerpSpace rotation = LerpSpace::World;
    LerpSpace scale = LerpSpace::World;
    bool displayDebug = false;

protected:
    void OnUpdate() override;

private:
    /// The sources that count, as bits: A 1, B 2, C 4.
    int ActiveSources() const;
    template <class T, class Read, class Blend>
    bool BlendChannel(int sources, Read read, Blend blend, T& result) const;
    void BlendScale(int sources);
};

} // namespace octolane
