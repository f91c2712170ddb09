#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "support/engine_test.h"

namespace engine {
namespace {

enum class Flavour { Plain, Spicy = 5, Sweet };
REFLECT_ENUM(Flavour, Plain, Spicy, Sweet)

/// A component with five fields, declared with its class and one reflection block.
class Pickup : public Component {
public:
    bool isBig = false;
    int value = 1;
    float spin = 90; ///< Degrees a second.
    std::string label = "gem";
    Flavour flavour = Flavour::Plain;

    int Doubled(int factor) { return value * factor; }
};
REFLECT(Pickup, Component) {
    FIELDS(isBig, value, spin, label, flavour);
    METHODS(Doubled);
}

TEST(Reflection, AClassListsItsFieldsInOrderAndReadsAndWritesThemByName) {
    const TypeInfo& type = TypeOf<Pickup>();
    EXPECT_EQ(type.Name(), "Pickup");
    EXPECT_TRUE(type.IsA<Component>());
    std::vector<std::string> names;
    for (const FieldInfo* field : type.Fields())
        names.emplace_back(field->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"isBig", "value", "spin", "label", "flavour"}));
    EXPECT_EQ(TypeRegistry::Find("Pickup"), &type);

    Pickup pickup;
    EXPECT_TRUE(type.FindField("value")->Set(&pickup, std::string("42")));
    EXPECT_TRUE(type.FindField("spin")->Set(&pickup, 3));
    EXPECT_TRUE(type.FindField("flavour")->Set(&pickup, std::string("Sweet")));
    EXPECT_FALSE(type.FindField("value")->Set(&pickup, std::string("many")));
    EXPECT_EQ(pickup.value, 42);
    EXPECT_EQ(pickup.spin, 3.0f);
    EXPECT_EQ(pickup.flavour, Flavour::Sweet);
    EXPECT_EQ(std::any_cast<std::string>(type.FindField("label")->Get(&pickup)), "gem");
    std::any doubled = type.FindMethod("Doubled")->Invoke(&pickup, std::vector<std::any>{std::any(2)});
    EXPECT_EQ(std::any_cast<int>(doubled), 84);
}

TEST(Reflection, EnumerationsKnowTheirValuesAndPhasesFollowOverrides) {
    const TypeInfo& flavour = TypeOf<Flavour>();
    ASSERT_EQ(flavour.Kind(), TypeKind::Enum);
    EXPECT_EQ(flavour.FindEnumValue("Sweet")->value, 6);
    EXPECT_EQ(flavour.FindEnumValue(5)->name, "Spicy");
    EXPECT_EQ(TypeOf<Pickup>().Phases(), 0u) << "a class that overrides no phase costs nothing in any";
}

class ObjectTypes : public testing::EngineTest {};

TEST_F(ObjectTypes, AnObjectFindsItsRegisteredClassAndAnEmptyRefThrowsMissingReference) {
    Pickup& pickup = SceneObject::Create("pickup").AddComponent<Pickup>();
    EXPECT_EQ(&pickup.Type(), &TypeOf<Pickup>());
    Component* added = pickup.Object().AddComponent(TypeOf<Pickup>());
    ASSERT_NE(added, nullptr);
    Ref<Pickup> empty;
    EXPECT_THROW(empty->value++, MissingReference);
    Ref<Component> ref(added);
    DestroyImmediate(*added);
    EXPECT_FALSE(ref);
}

} // namespace
} // namespace engine

namespace engine {
namespace {

struct Highlighted {
    int strength = 0;
};

class Marked : public Component {};
REFLECT(Marked, Component) { type.Attribute(Highlighted{3}); }

class MarkedChild : public Marked {};
REFLECT(MarkedChild, Marked) {}

TEST(Reflection, AClassCarriesTheMarkersOfItsBlockAndInheritsThem) {
    ASSERT_TRUE(TypeOf<Marked>().HasAttribute<Highlighted>());
    EXPECT_EQ(TypeOf<Marked>().GetAttribute<Highlighted>()->strength, 3);
    EXPECT_TRUE(TypeOf<MarkedChild>().HasAttribute<Highlighted>());
    EXPECT_FALSE(TypeOf<MarkedChild>().HasAttribute<Highlighted>(false));
    EXPECT_FALSE(TypeOf<Pickup>().HasAttribute<Highlighted>());
}

} // namespace
} // namespace engine
