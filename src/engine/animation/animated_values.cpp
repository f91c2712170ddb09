/*
 * Applies animation curves to the live objects under a root. Each curve's binding is resolved once
 * to a target, which is an object's active flag, a numeric property, a numeric field or one float
 * inside a vector-like field, and its value at that moment is kept as the default. Sample
 * evaluates a clip's curves and writes or blends them into the targets; WriteDefaults puts the
 * kept values back. Fields are written straight into memory, so transforms touched this way are
 * collected and told of the change in FinishWrites, which has to follow the last Sample.
 */
#include "engine/animation/animated_values.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "engine/animation/animation_clip.h"
#include "engine/core/log.h"
#include "engine/math/color.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"
#include "engine/render/scene/renderer.h"
#include "engine/scene/transform.h"

namespace engine {
namespace {

/// Float records that the maths keep unreflected, with the names of their floats in memory order.
struct FloatRecord {
    const TypeInfo& type;
    // Types with fewer than four floats fill the rest with null, which the search skips.
    std::array<const char*, 4> parts;
};

// Gives the position of a named float within its record, or -1 for an unknown type or name: "y" of
// a Vector3 is 1, "w" of a Vector3 is -1.
int PartIndex(const TypeInfo& type, std::string_view part) {
    static const FloatRecord records[] = {
        {TypeOf<Vector2>(), {"x", "y", nullptr, nullptr}}, {TypeOf<Vector3>(), {"x", "y", "z", nullptr}},
        {TypeOf<Vector4>(), {"x", "y", "z", "w"}},         {TypeOf<Quaternion>(), {"x", "y", "z", "w"}},
        {TypeOf<Color>(), {"r", "g", "b", "a"}},
    };
    for (const FloatRecord& record : records) {
        // Types are compared by address, which relies on TypeOf giving the same TypeInfo object
        // that the field reports.
        if (&record.type != &type) continue;
        for (int i = 0; i < 4; ++i)
            if (record.parts[i] && part == record.parts[i]) return i;
    }
    return -1;
}

bool IsNumber(const TypeInfo& type) { return type.Kind() == TypeKind::Primitive || type.Kind() == TypeKind::Enum; }

// Identifies a binding by its three parts: path "Arm", component "Light" and field "range" give
// "Arm|Light|range".
std::string KeyOf(const CurveBinding& binding) { return binding.path + "|" + binding.component + "|" + binding.field; }

} // namespace

float AnimatedValues::Target::Read() const {
    if (activation) {
        SceneObject* o = object.Get();
        return o && o->ActiveSelf() ? 1.0f : 0.0f;
    }
    Component* c = component.Get();
    if (!c) return 0.0f;
    if (property) {
        // An empty result means the value has no float form, and the target then reads as 0.
        std::any value = ConvertValue(property->Get(c), TypeOf<float>());
        return value.has_value() ? std::any_cast<float>(value) : 0.0f;
    }
    const void* address = field->Address(c);
    if (part >= 0) {
        float value;
        // The part counts floats from the start of the field, so part 2 lies 8 bytes in. Copying
        // the bytes avoids treating the record's memory as a float array.
        std::memcpy(&value, static_cast<const char*>(address) + part * sizeof(float), sizeof(float));
        return value;
    }
    return static_cast<float>(field->Type().GetNumber(address));
}

void AnimatedValues::Target::Write(float value) const {
    if (activation) {
        // Only values above 0.5 count as active; 0.5 itself is off. SetActive is called just when
        // the state differs, so a steady curve does not repeat the call each time it is sampled.
        if (SceneObject* o = object.Get(); o && o->ActiveSelf() != (value > 0.5f)) o->SetActive(value > 0.5f);
        return;
    }
    Component* c = component.Get();
    if (!c) return;
    if (property) {
        property->Set(c, std::any(value));
        return;
    }
    void* address = field->Address(c);
    if (part >= 0)
        std::memcpy(static_cast<char*>(address) + part * sizeof(float), &value, sizeof(float));
    else
        field->Type().SetNumber(address, value);
}

// Gives the index of the binding's target, adding it on first use, or -1 if it leads nowhere.
// Clips that animate the same value share one target and so one default. A failed binding stores
// no key, so another clip with the same binding looks it up afresh.
int AnimatedValues::Resolve(const CurveBinding& binding) {
    std::string key = KeyOf(binding);
    if (auto found = std::find(keys.begin(), keys.end(), key); found != keys.end())
        return static_cast<int>(found - keys.begin());

    Target target;
    SceneObject& base = *root;
    Transform* at = binding.path.empty() ? &base.GetTransform() : base.GetTransform().Find(binding.path);
    if (at && binding.component == "SceneObject" && binding.field == "active") {
        target.activation = true;
        target.object = at->Object();
    } else if (at) {
        const TypeInfo* type = TypeRegistry::Find(binding.component);
        if (!type) {
            Log::Warning(fmt::format("An animated value names the unknown class {}", binding.component), &base);
            return -1;
        }
        Component* component = nullptr;
        for (const auto& candidate : at->Object().Components())
            if (candidate->Type().IsA(*type)) {
                component = candidate.get();
                break;
            }
        if (!component) return -1;
        std::string_view name = binding.field;
        std::string_view part;
        // Splits at the first dot: "offset.x" gives the name "offset" and the part "x". Without a
        // dot the part stays empty and the whole value is meant.
        if (size_t dot = name.find('.'); dot != std::string_view::npos) {
            part = name.substr(dot + 1);
            name = name.substr(0, dot);
        }
        target.component = *component;
        target.object = at->Object();
        const TypeInfo& owner = component->Type();
        // A writable numeric property is preferred to a field of the same name, so that its setter
        // runs. A binding with a part goes to the field, since a property target takes a single
        // number.
        if (const PropertyInfo* property = owner.FindProperty(name);
            property && part.empty() && property->CanWrite() && IsNumber(property->Type())) {
            target.property = property;
        } else if (const FieldInfo* field = owner.FindField(name)) {
            target.field = field;
            if (!part.empty()) target.part = PartIndex(field->Type(), part);
            // A whole field must be a number or enum, and a part must be one that PartIndex knows;
            // otherwise a raw write could land in the wrong memory.
            if (part.empty() ? !IsNumber(field->Type()) : target.part < 0) return -1;
        } else {
            return -1;
        }
    } else {
        return -1;
    }
    // Read before this target is first written, so the default is the value the object had when
    // the binding was resolved.
    target.defaultValue = target.Read();
    targets.push_back(target);
    // Targets and keys grow together, which lets a position found in keys serve as an index into
    // targets.
    keys.push_back(std::move(key));
    return static_cast<int>(targets.size()) - 1;
}

// Resolves a clip's bindings once and remembers the result by the clip's handle, failures
// included, so a component added later is not noticed until Clear. The reference points into the
// remembered list and must not be kept past Clear.
const std::vector<int>& AnimatedValues::TargetsOf(const AnimationClip& clip) {
    for (ClipTargets& known : clips)
        if (known.clip == clip.Handle()) return known.targets;
    ClipTargets made{clip.Handle(), {}};
    for (const CurveBinding& binding : clip.Curves())
        made.targets.push_back(Resolve(binding));
    clips.push_back(std::move(made));
    return clips.back().targets;
}

void AnimatedValues::Write(const Target& target, float value) {
    target.Write(value);
    // The active flag and properties were changed through setters; what follows is needed for
    // fields alone.
    if (target.activation || target.property) return;
    Component* component = target.component.Get();
    if (auto* transform = dynamic_cast<Transform*>(component)) {
        Ref<Transform> ref(*transform);
        // Each transform is queued once however many of its floats are written, so FinishWrites
        // notifies it a single time.
        if (std::find(touched.begin(), touched.end(), ref) == touched.end()) touched.push_back(ref);
    } else if (auto* renderer = dynamic_cast<Renderer*>(component)) {
        // Its fields were written in place, past the setters that tell it.
        renderer->MarkChanged();
    }
}

void AnimatedValues::Sample(const AnimationClip& clip, float clipTime, float weight) {
    const std::vector<int>& indices = TargetsOf(clip);
    const std::vector<CurveBinding>& curves = clip.Curves();
    for (size_t i = 0; i < curves.size() && i < indices.size(); ++i) {
        if (indices[i] < 0) continue;
        const Target& target = targets[static_cast<size_t>(indices[i])];
        float value = curves[i].curve.Evaluate(clipTime);
        // Blends from the current value, so clips sampled one after another build on each other
        // and their order matters. With 2 in place, a curve value of 10 and a weight of 0.25, 4 is
        // written. A weight of 1 or more replaces the value.
        if (weight < 1.0f) value = Mathf::Lerp(target.Read(), value, weight);
        Write(target, value);
    }
}

void AnimatedValues::WriteDefaults() {
    for (const Target& target : targets)
        Write(target, target.defaultValue);
    FinishWrites();
}

// Targets, keys and clip lists go together because the lists hold indices into targets. Animated
// values stay as last written, so any restoring by WriteDefaults has to come first.
void AnimatedValues::Clear() {
    targets.clear();
    keys.clear();
    clips.clear();
    touched.clear();
}

void AnimatedValues::FinishWrites() {
    // A transform's fields were written in place; setting them through the transform again tells its world pose
    // and its children that they changed.
    for (const Ref<Transform>& ref : touched)
        if (Transform* t = ref.Get()) {
            t->SetLocalPositionAndRotation(t->LocalPosition(), t->LocalRotation());
            t->SetLocalScale(t->LocalScale());
        }
    touched.clear();
}

} // namespace engine
