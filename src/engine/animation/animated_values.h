#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace engine {

class AnimationClip;
class FieldInfo;
class PropertyInfo;
struct CurveBinding;

/// The values that clips animate below one root object. Each target (path, component, field) is resolved once and
/// remembers the value it had then, its default; clips map their curves onto these targets, so that several clips
/// and layers blend into the same values.
class AnimatedValues {
public:
    explicit AnimatedValues(SceneObject& root) : root(root) {}

    /// Target index of each of the clip's curves; -1 where the path, component or field finds nothing.
    const std::vector<int>& TargetsOf(const AnimationClip& clip);

    /// Writes the clip at clip time, blended over what the values hold now by the weight (1 replaces them).
    void Sample(const AnimationClip& clip, float clipTime, float weight);
    /// Puts back the values every target had when it was first resolved.
    void WriteDefaults();
    /// Forgets every target and default; the next sample resolves them again.
    void Clear();

    /// Notifies the transforms written since the last call, once each, after all their values are in place.
    void FinishWrites();

private:
    struct Target {
        Ref<SceneObject> object;
        Ref<Component> component;
        const FieldInfo* field = nullptr;
        const PropertyInfo* property = nullptr;
        int part = -1; ///< Index of the float inside a vector or colour field; -1 for a whole number field.
        bool activation = false;
        float defaultValue = 0.0f;

        float Read() const;
        void Write(float value) const;
    };
    struct ClipTargets {
        ObjectHandle clip;
        std::vector<int> targets;
    };

    int Resolve(const CurveBinding& binding);
    void Write(const Target& target, float value);

    Ref<SceneObject> root;
    std::vector<Target> targets;
    std::vector<std::string> keys; ///< "path|component|field" of each target.
    std::vector<ClipTargets> clips;
    std::vector<Ref<Transform>> touched;
};

} // namespace engine
