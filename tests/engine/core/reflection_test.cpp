/*
 * Declares small reflected types and checks what their reflection blocks provide: fields and
 * methods by name, enumeration values, markers that subclasses inherit, and copies of all
 * reflected fields at once. Values pass through TypeInfo as std::any, so the tests cover
 * conversion on writing as well as lookup. Field access works on a plain local object, while the
 * tests that add components to scene objects use an EngineTest fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "support/engine_test.h"

namespace engine {
namespace {

// Sweet follows Spicy and is therefore 6, so values differ from positions in the list and a mix-up
// of the two would show.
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
    // Set converts to the type of the field: text to an int here, an int to a float for spin, and
    // a name to its enumeration value for flavour.
    EXPECT_TRUE(type.FindField("value")->Set(&pickup, std::string("42")));
    EXPECT_TRUE(type.FindField("spin")->Set(&pickup, 3));
    EXPECT_TRUE(type.FindField("flavour")->Set(&pickup, std::string("Sweet")));
    // Text that is no number is refused and leaves the field alone, so value is still 42 below.
    EXPECT_FALSE(type.FindField("value")->Set(&pickup, std::string("many")));
    EXPECT_EQ(pickup.value, 42);
    EXPECT_EQ(pickup.spin, 3.0f);
    EXPECT_EQ(pickup.flavour, Flavour::Sweet);
    EXPECT_EQ(std::any_cast<std::string>(type.FindField("label")->Get(&pickup)), "gem");
    // Arguments and result travel as std::any. The cast below throws unless the result is exactly
    // an int, and 42 times 2 gives 84.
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
    // Adds a second Pickup to the same object, this time by its type information, as code that
    // knows a class only at run time would.
    Component* added = pickup.Object().AddComponent(TypeOf<Pickup>());
    ASSERT_NE(added, nullptr);
    Ref<Pickup> empty;
    // The arrow itself throws, before any value is touched.
    EXPECT_THROW(empty->value++, MissingReference);
    Ref<Component> ref(added);
    // The reference notices the destruction by itself, as nothing resets it. The raw pointer must
    // not be used after this.
    DestroyImmediate(*added);
    EXPECT_FALSE(ref);
}

} // namespace
} // namespace engine

namespace engine {
namespace {

// An ordinary struct can serve as a marker, with no reflection block of its own.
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
    // With false, only the class's own markers count, and MarkedChild has none: it sees the marker
    // of Marked by inheritance alone.
    EXPECT_FALSE(TypeOf<MarkedChild>().HasAttribute<Highlighted>(false));
    EXPECT_FALSE(TypeOf<Pickup>().HasAttribute<Highlighted>());
}

} // namespace
} // namespace engine

namespace engine {
namespace {

/// A record that reflects two of its three fields.
struct Tuning {
    float grip = 1;
    int gears = 5;
    int wear = 0; ///< Not reflected: no copy of the record's fields carries it.
};
REFLECT_STRUCT(Tuning) { FIELDS(grip, gears); }

/// Plain values on both sides of values that own memory, so that a copy has runs of bytes and copies of its own.
class Rig : public Component {
public:
    bool armed = false;
    std::string label = "rig";
    int count = 0;
    float reach = 0;
    std::vector<int> steps;
    Tuning tuning;
    Ref<SceneObject> target;
    // Left out of the FIELDS list below, so a copy must leave it at its default.
    int unlisted = 0;
};
REFLECT(Rig, Component) { FIELDS(armed, label, count, reach, steps, tuning, target); }

class ObjectCopies : public testing::EngineTest {};

TEST_F(ObjectCopies, ACopyOfFieldsCarriesEveryReflectedValueAndNothingElse) {
    SceneObject& object = SceneObject::Create("rig");
    Rig& source = object.AddComponent<Rig>();
    source.armed = true;
    source.label = "a label too long to be kept inside the string itself";
    source.count = 3;
    source.reach = 2.5f;
    source.steps = {1, 2, 3};
    // The 9 goes to wear, which Tuning does not reflect. A copy that took the whole struct's bytes
    // would carry it along, and the check for 0 below would fail.
    source.tuning = {0.5f, 6, 9};
    // The source points at the object it sits on, and the copy must point at that same object.
    source.target = object;
    source.unlisted = 4;
    // Each round copies into a fresh Rig with default values, so nothing from the first copy can
    // hide a fault in the second.
    for (int copy = 0; copy < 2; ++copy) { // the second copy goes by the plan that the first worked out
        Rig& destination = object.AddComponent<Rig>();
        TypeOf<Rig>().CopyFieldValues(source, destination);
        EXPECT_TRUE(destination.armed);
        EXPECT_EQ(destination.label, source.label);
        EXPECT_EQ(destination.count, 3);
        EXPECT_EQ(destination.reach, 2.5f);
        EXPECT_EQ(destination.steps, source.steps);
        EXPECT_EQ(destination.tuning.grip, 0.5f);
        EXPECT_EQ(destination.tuning.gears, 6);
        EXPECT_EQ(destination.tuning.wear, 0);
        EXPECT_EQ(destination.target.Get(), &object);
        EXPECT_EQ(destination.unlisted, 0);
    }
    // Rig holds a reference through target, while the reflected fields of Tuning are just two
    // numbers.
    EXPECT_TRUE(TypeOf<Rig>().HoldsReferences());
    EXPECT_FALSE(TypeOf<Tuning>().HoldsReferences());
    EXPECT_FALSE(TypeOf<Transform>().HoldsReferences());
}

} // namespace
} // namespace engine
