#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "support/engine_test.h"

namespace engine {
namespace {

/// What a lookup by interface finds.
class Glowing {
public:
    virtual ~Glowing() = default;
    virtual float Glow() const = 0;
};

class StreetLamp : public Component {};
REFLECT(StreetLamp, Component) {}

class NeonStreetLamp : public StreetLamp, public Glowing {
public:
    float Glow() const override { return 2; }
};
REFLECT(NeonStreetLamp, StreetLamp) {}

class Switch : public Component {};
REFLECT(Switch, Component) {}

/// A class with no reflection block: it is still found as what it derives from.
class ShopLamp : public StreetLamp {};

using ComponentLookup = testing::EngineTest;

TEST_F(ComponentLookup, ALookupFindsTheFirstComponentOfTheClassOrOfASubclassInTheOrderTheyWereAdded) {
    SceneObject& object = SceneObject::Create("Sign");
    auto& toggle = object.AddComponent<Switch>();
    auto& neon = object.AddComponent<NeonStreetLamp>();
    auto& plain = object.AddComponent<StreetLamp>();

    EXPECT_EQ(object.GetComponent<StreetLamp>(), &neon) << "a subclass added first is the first lamp";
    EXPECT_EQ(object.GetComponent<NeonStreetLamp>(), &neon);
    EXPECT_EQ(object.GetComponent<Switch>(), &toggle);
    EXPECT_EQ(object.GetComponent<Component>(), &object.GetTransform());
    EXPECT_EQ(object.GetComponent<Glowing>(), static_cast<Glowing*>(&neon)) << "an interface is found too";
    EXPECT_EQ(object.GetComponents<StreetLamp>(), (std::vector<StreetLamp*>{&neon, &plain}));
    EXPECT_EQ(toggle.GetComponent<Transform>(), &object.GetTransform());

    Destroy(neon);
    EXPECT_EQ(object.GetComponent<StreetLamp>(), &plain) << "a component on its way out is passed over";
    EXPECT_EQ(object.GetComponent<Glowing>(), nullptr);
}

TEST_F(ComponentLookup, AClassWithoutAReflectionBlockIsFoundAsItsBase) {
    SceneObject& object = SceneObject::Create("Shop");
    auto& lamp = object.AddComponent<ShopLamp>();
    EXPECT_EQ(object.GetComponent<StreetLamp>(), &lamp);
    EXPECT_EQ(object.GetComponent<ShopLamp>(), &lamp);
    EXPECT_EQ(object.GetComponent<Switch>(), nullptr);
    EXPECT_EQ(World::FindObjectsOfType<StreetLamp>(), (std::vector<StreetLamp*>{&lamp}));
}

// Lookups trust the bases that reflection blocks name, so each block must name its class's nearest reflected base:
// one that named a further ancestor would hide the class from lookups for the one it skipped. The cast that checks
// it takes two classes of one name in different files' anonymous namespaces for one, so such names are passed over.
TEST_F(ComponentLookup, EveryReflectedClassNamesItsNearestReflectedBase) {
    std::vector<const TypeInfo*> classes;
    std::map<std::string, int> named;
    for (const TypeInfo* type : TypeRegistry::All()) {
        if (type->Kind() != TypeKind::Class) continue;
        classes.push_back(type);
        ++named[type->Name()];
    }

    for (const TypeInfo* type : classes) {
        const TypeInfo* root = type;
        while (root->Base())
            root = root->Base();
        EXPECT_EQ(root, &TypeOf<EngineObject>()) << type->Name() << " names a base with no reflection block";
        if (type->IsAbstract()) continue;
        std::unique_ptr<EngineObject> sample = type->Create();
        for (const TypeInfo* other : classes)
            if (named[other->Name()] == 1)
                EXPECT_EQ(type->IsA(*other), other->Accepts(*sample))
                    << type->Name() << " derives from " << other->Name() << " in C++ but not in its reflection block";
    }
}

} // namespace
} // namespace engine
