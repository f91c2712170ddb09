/*
 * Checks looking up, reading, writing and calling members by name on a small family of reflected
 * classes. Lookups walk from a class to its bases, and dotted paths step through nested structs
 * and references to other objects. Type lookups follow the declared types and need no object,
 * while value lookups follow real objects and stop at a null reference. The ordinary forms log a
 * missing member as an error, whereas the Try forms return false, reset their output and log
 * nothing. The rest covers creating instances by type, the main thread check and relative paths.
 */
#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/scene/scene_object.h"
#include "foundation/reflection/assembly_utility.h"
#include "foundation/reflection/reflection_extensions.h"
#include "foundation/reflection/reflection_util.h"
#include "foundation/reflection/system_util.h"
#include "support/engine_test.h"

namespace octolane {
namespace {

using engine::TypeOf;

// A plain struct held by value in ReflectedTruck, so that paths such as tuning.speed cross from a
// component into a struct.
struct ReflectedTuning {
    float speed = 2.5f;
    int laps = 3;
};
REFLECT_STRUCT(ReflectedTuning) { FIELDS(speed, laps); }

/// A base with a private field, found through its subclasses.
class ReflectedVehicle : public engine::Component {
public:
    int Wheels() const { return wheels; }
    void SetWheels(int value) { wheels = value; }
    void Honk() { ++honks; }
    // Left out of the reflected fields on purpose of the count: ListFields on a truck gives 4,
    // namely wheels, tuning, towing and label.
    int honks = 0;

private:
    // Lets the reflection code below reach wheels, which is private.
    REFLECT_FRIEND(ReflectedVehicle);
    int wheels = 4;
};
REFLECT(ReflectedVehicle, engine::Component) {
    FIELDS(wheels);
    // Property names are separate from field names: Wheels goes through the getter and setter,
    // wheels straight to the field.
    type.Property("Wheels", &ReflectedVehicle::Wheels, &ReflectedVehicle::SetWheels);
    METHODS(Honk);
}

/// A marker that trucks carry, and the classes derived from them inherit.
struct HeavyVehicle {};

class ReflectedTruck : public ReflectedVehicle {
public:
    ReflectedTuning tuning;
    // Null until a test assigns it, which lets the same path be tried with and without an object
    // at its end.
    engine::Ref<ReflectedTruck> towing;
    std::string label;
};
REFLECT(ReflectedTruck, ReflectedVehicle) {
    // Lists the class's own fields; wheels is found through the base named above.
    FIELDS(tuning, towing, label);
    type.Attribute(HeavyVehicle{});
}

// Declares nothing of its own, so whatever is found on it must come from its bases.
class ReflectedDumper : public ReflectedTruck {};
REFLECT(ReflectedDumper, ReflectedTruck) {}

/// A class whose component part does not come first in it.
struct Labelled {
    virtual ~Labelled() = default;
    std::string labelText = "crate";
};
// Because Labelled comes first, the Component part has another address than the crate itself. A
// field offset applied to the wrong one of the two would reach foreign memory.
class LabelledCrate : public Labelled, public engine::Component {
public:
    void Lift() { ++lifts; }
    int weight = 5;
    int lifts = 0;
};
REFLECT(LabelledCrate, engine::Component) {
    FIELDS(weight);
    METHODS(Lift);
}

class ReflectionHelpers : public engine::testing::EngineTest {};

TEST_F(ReflectionHelpers, FindsMembersOnBasesAndAlongDeclaredTypes) {
    EXPECT_NE(TypeExtensions::GetFieldRecursive(TypeOf<ReflectedTruck>(), "wheels"), nullptr);
    // The flags narrow the search: wheels belongs to an instance, so asking for static fields
    // finds nothing.
    EXPECT_EQ(TypeExtensions::GetFieldRecursive(TypeOf<ReflectedTruck>(), "wheels", BindingFlags::Static), nullptr);
    const engine::FieldInfo* speed = TypeExtensions::GetFieldByPathRecursive(TypeOf<ReflectedTruck>(), "tuning.speed");
    ASSERT_NE(speed, nullptr);
    // The field found belongs to the struct at the end of the path, not to the truck where the
    // search began.
    EXPECT_EQ(&speed->Owner(), &TypeOf<ReflectedTuning>());
    // The path steps through the reference to the class it refers to, and from there up to the
    // base that declares Honk.
    EXPECT_NE(TypeExtensions::GetMethodByPathRecursive(TypeOf<ReflectedTruck>(), "towing.Honk"), nullptr);
    EXPECT_EQ(TypeExtensions::GetFieldByPathRecursive(TypeOf<ReflectedTruck>(), "missing.speed"), nullptr);
    EXPECT_NE(TypeExtensions::GetPropertyByPathRecursive(TypeOf<ReflectedTruck>(), "towing.Wheels"), nullptr);
    EXPECT_EQ(TypeExtensions::GetPropertyByPathRecursive(TypeOf<ReflectedTruck>(), "towing.Honk"), nullptr);
    EXPECT_TRUE(TypeExtensions::HasCustomAttribute<HeavyVehicle>(TypeOf<ReflectedDumper>()));
    EXPECT_FALSE(TypeExtensions::HasCustomAttribute<HeavyVehicle>(TypeOf<ReflectedVehicle>()));
}

TEST_F(ReflectionHelpers, ReadsWritesAndCallsByName) {
    ReflectedTruck& truck = engine::SceneObject::Create("ReflectedTruck").AddComponent<ReflectedTruck>();
    EXPECT_EQ(std::any_cast<int>(ReflectionExtensionMethods::GetFieldValue(truck, "wheels")), 4);
    EXPECT_EQ(ReflectionExtensionMethods::GetFieldValue<int>(truck, "missing"), std::nullopt);
    // Reading does not convert: an int asked for as a float throws.
    EXPECT_THROW(ReflectionExtensionMethods::GetFieldValue<float>(truck, "wheels"), std::bad_any_cast);
    // Writing does convert, from a number to text here and from text to a number below.
    ReflectionExtensionMethods::SetFieldValue(truck, "label", std::any(42));
    EXPECT_EQ(truck.label, "42");
    ReflectionExtensionMethods::SetFieldValue(truck.tuning, "laps", std::any(std::string("7")));
    EXPECT_EQ(truck.tuning.laps, 7);
    // Text that is no number throws and leaves the field alone, as the 4 read next confirms.
    EXPECT_THROW(ReflectionExtensionMethods::SetFieldValue(truck, "wheels", std::any(std::string("many"))),
                 std::invalid_argument);
    EXPECT_EQ(std::any_cast<int>(ReflectionExtensionMethods::GetPropertyValue(truck, "Wheels")), 4);
    ReflectionExtensionMethods::InvokeMethod(truck, "Honk", {});
    EXPECT_EQ(truck.honks, 1);
    EXPECT_EQ(ReflectionExtensionMethods::ListFields(truck).size(), 4u);
    ReflectionExtensionMethods::SetPropertyValue(truck, "Wheels", std::any(6));
    EXPECT_EQ(truck.Wheels(), 6);
    ASSERT_EQ(ReflectionExtensionMethods::ListProperties(truck).size(), 1u);
    EXPECT_EQ(ReflectionExtensionMethods::ListProperties(truck)[0]->Name(), "Wheels");
    ASSERT_EQ(ReflectionExtensionMethods::ListMethods(truck).size(), 1u);
    EXPECT_EQ(ReflectionExtensionMethods::ListMethods(truck)[0]->Name(), "Honk");
}

TEST_F(ReflectionHelpers, MembersAreReachedWhereverTheirClassLiesInTheObject) {
    LabelledCrate& crate = engine::SceneObject::Create("Crate").AddComponent<LabelledCrate>();
    EXPECT_EQ(ReflectionExtensionMethods::GetFieldValue<int>(crate, "weight"), 5);
    ReflectionExtensionMethods::SetFieldValue(crate, "weight", std::any(8));
    EXPECT_EQ(crate.weight, 8);
    // The other base is untouched, so the write went to weight and not to a neighbouring address.
    EXPECT_EQ(crate.labelText, "crate");
    ReflectionExtensionMethods::InvokeMethod(crate, "Lift", {});
    EXPECT_EQ(crate.lifts, 1);
}

TEST_F(ReflectionHelpers, PathsStopAtNullAndMissingMembersAreLoggedUnlessTried) {
    ReflectedTruck& truck = engine::SceneObject::Create("ReflectedTruck").AddComponent<ReflectedTruck>();
    // towing is still null, so the path ends there with an empty result instead of an exception.
    EXPECT_FALSE(ReflectionExtensionMethods::GetFieldValueByPath(truck, "towing.label").has_value());
    // Starts with a value so that the check below proves the failed call cleared it.
    std::any result = 1;
    EXPECT_FALSE(ReflectionExtensionMethods::TryGetFieldValueByPath(truck, "towing.label", result));
    EXPECT_FALSE(result.has_value());
    ReflectedTruck& towed = engine::SceneObject::Create("Towed").AddComponent<ReflectedTruck>();
    towed.label = "trailer";
    truck.towing = towed;
    std::string label;
    EXPECT_TRUE(ReflectionExtensionMethods::TryGetFieldValueByPath(truck, "towing.label", label));
    EXPECT_EQ(label, "trailer");
    EXPECT_FLOAT_EQ(std::any_cast<float>(ReflectionExtensionMethods::GetFieldValueByPath(truck, "tuning.speed")), 2.5f);

    // The Try forms answer for themselves: whatever they miss, they write nothing in the log.
    std::any ignored = 1;
    int laps = 7;
    const engine::MethodInfo* method = nullptr;
    const engine::TypeInfo* type = nullptr;
    Assembly assembly;
    EXPECT_FALSE(ReflectionExtensionMethods::TryGetPropertyValue(truck, "Colour", ignored));
    EXPECT_FALSE(ReflectionExtensionMethods::TryGetFieldValue(truck, "paint", ignored));
    EXPECT_FALSE(ignored.has_value());
    // laps is a field of the nested tuning and not of the truck, so the lookup misses. The output
    // is reset from 7 to 0.
    EXPECT_FALSE(ReflectionExtensionMethods::TryGetFieldValue(truck, "laps", laps));
    EXPECT_EQ(laps, 0);
    EXPECT_FALSE(ReflectionExtensionMethods::TryGetFieldValueByPath(truck, "trailer.label", ignored));
    EXPECT_FALSE(ReflectionUtil::TryGetMethodInfo("Octolane", "ReflectedTruck", "Fly", method));
    EXPECT_FALSE(ReflectionUtil::TryGetType("Octolane", "Hovercraft", type));
    EXPECT_FALSE(AssemblyUtility::TryFindAssembly("Elsewhere", assembly));
    // Has to be checked before the ordinary calls below, which log errors for the same kinds of
    // miss.
    EXPECT_TRUE(log.Lines(engine::LogLevel::Warning).empty());
    EXPECT_TRUE(log.Lines(engine::LogLevel::Error).empty());
    // The message gives the object's name and then its class in brackets; here the two are the
    // same word. The expectations are set before the calls that log.
    ExpectError("Property Colour was not found on object ReflectedTruck (ReflectedTruck)");
    ExpectError("Field paint was not found on object ReflectedTruck (ReflectedTruck)");
    ExpectError("Method Fly was not found on object ReflectedTruck (ReflectedTruck)");
    // Honk exists but needs an object, so a static call does not find it.
    ExpectError("Static method Honk was not found on type ReflectedTruck");
    ReflectionExtensionMethods::GetPropertyValue(truck, "Colour");
    ReflectionExtensionMethods::SetFieldValue(truck, "paint", std::any(1));
    ReflectionExtensionMethods::InvokeMethod(truck, "Fly", {});
    ReflectionUtil::InvokeStaticMethod(TypeOf<ReflectedTruck>(), "Honk", {});
}

TEST_F(ReflectionHelpers, TypesSubclassesAndInstances) {
    std::vector<std::string> names = SystemUtil::GetAllSubClassesNames<ReflectedVehicle>();
    EXPECT_EQ(std::count(names.begin(), names.end(), "ReflectedVehicle"), 0);
    // Indirect subclasses are included: the dumper derives from the truck, not straight from the
    // vehicle.
    EXPECT_EQ(std::count(names.begin(), names.end(), "ReflectedDumper"), 1);
    EXPECT_EQ(SystemUtil::FindType("ReflectedTruck"), &TypeOf<ReflectedTruck>());
    // The type must derive from the requested one. The requested type itself is refused, and so is
    // the unrelated struct below.
    EXPECT_THROW(SystemUtil::Instantiate<ReflectedTruck>(TypeOf<ReflectedTruck>()), std::invalid_argument);
    EXPECT_THROW(SystemUtil::Instantiate<ReflectedTruck>(TypeOf<ReflectedTuning>()), std::invalid_argument);
    EXPECT_NE(SystemUtil::Instantiate<ReflectedTruck>(TypeOf<ReflectedDumper>()), nullptr);
    const engine::TypeInfo* type = nullptr;
    EXPECT_TRUE(ReflectionUtil::TryGetType("Octolane", "ReflectedTruck", type));
    // The type exists but under another assembly name, so the call fails and clears the pointer
    // set by the line before.
    EXPECT_FALSE(ReflectionUtil::TryGetType("Elsewhere", "ReflectedTruck", type));
    EXPECT_EQ(type, nullptr);
    int a = 1, b = 2;
    // The call returns the old value of b, 2, and leaves the value of a, 1, in b. Assigning the
    // result to a completes the exchange.
    a = ReflectionExtensionMethods::SwapWith(a, b);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 1);
}

TEST_F(ReflectionHelpers, TheMainThreadIsTheOneThatRunsTheFrames) {
    // Starts as true so that a false afterwards proves the worker ran and wrote its answer. The
    // join makes reading it afterwards free of a race.
    bool workerIsMain = true;
    std::thread worker([&] { workerIsMain = SystemUtil::IsMainThread(); });
    worker.join();
    EXPECT_FALSE(workerIsMain);
    EXPECT_TRUE(SystemUtil::IsMainThread());
}

TEST(SystemUtil, RelativePathsUseParentStepsAndKeepOtherSchemes) {
    // The last part of the first path is a file, so the way starts from /data/levels/ and needs
    // one step up.
    EXPECT_EQ(SystemUtil::MakeRelativePath("/data/levels/one.json", "/data/skins/red.json"), "../skins/red.json");
    // A trailing slash makes the first path a folder, and the way starts inside it.
    EXPECT_EQ(SystemUtil::MakeRelativePath("/data/levels/", "/data/levels/a/b.txt"), "a/b.txt");
    // No relative way leads from a file path to another scheme, so the target comes back
    // unchanged.
    EXPECT_EQ(SystemUtil::MakeRelativePath("/data/x", "http://host/y"), "http://host/y");
    // The first path must be absolute; an empty or relative one gives no place to start from.
    EXPECT_THROW(SystemUtil::MakeRelativePath("", "/a"), std::invalid_argument);
    EXPECT_THROW(SystemUtil::MakeRelativePath("relative/path", "/a"), std::invalid_argument);
}

} // namespace
} // namespace octolane
