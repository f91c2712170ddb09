#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "engine/content/template.h"
#include "engine/math/color.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/scene/component.h"

namespace engine::testing {

enum class GadgetShade { Matte, Glossy, Neon };

/// A nested record, written as a map.
struct GadgetSpring {
    float stiffness = 1;
    int coils = 3;
};

/// A data asset: a level's settings, say.
class TestTuning : public Asset {
public:
    int64_t seed = 0;
    std::string title;
    std::vector<float> weights;
    Ref<TestTuning> next;
};

/// A component with a field of each kind that content can write.
class Gadget : public Component {
public:
    void OnAuthored() override {
        count = 7;
        authored = true;
    }

    int count = 0;
    float speed = 0;
    std::string label;
    bool armed = false;
    GadgetShade shade = GadgetShade::Matte;
    Vector3 size;
    Color tint;
    Quaternion turn = Quaternion::Identity();
    std::vector<int> steps;
    std::vector<bool> switches;
    GadgetSpring spring;
    Ref<SceneObject> target;
    Ref<Gadget> partner;
    Ref<Transform> place;
    Ref<TestTuning> tuning;
    Ref<Template> spawn;
    bool authored = false; ///< Not reflected: set by OnAuthored alone.
};

/// A specialised gadget, which a template's use can put in the place of a plain one.
class FancyGadget : public Gadget {
public:
    float sparkle = 0;
};

} // namespace engine::testing
