/*
 * Writes scene and template files as YAML, loads them as live scenes and inspects the objects,
 * components and references that come out. A template is read once as a dormant tree; a use copies
 * it, applies the overrides of the scene file and connects references inside the copy. The last
 * part feeds broken snippets through one parameterized test, which expects one error with file and
 * line and, short of malformed scene YAML, the rest of the scene still loaded.
 */
#include <gtest/gtest.h>

#include "content_fixture.h"
#include "content_test_types.h"
#include "engine/content/assets.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace engine::testing {
namespace {

// Throws where an ASSERT macro cannot be used, since those return from a void function; GoogleTest
// reports the exception as a failure.
Gadget& GadgetAt(const Scene& scene, std::string_view path) {
    SceneObject* object = scene.Find(path);
    if (!object || !object->GetComponent<Gadget>()) throw std::runtime_error("no gadget at " + std::string(path));
    return *object->GetComponent<Gadget>();
}

class SceneFiles : public ContentTest {
protected:
    void SetUp() override {
        ContentTest::SetUp();
        // The cone and its tip refer to each other by a child's name, by .. for the parent and by
        // a path from the root. Tests can thus tell whether a copy's references stay within the
        // copy.
        Write("common/props/cone.yaml", R"(
name: Cone
at: [0, 5, 0]
components:
  - Gadget: {label: cone, speed: 2.5, partner: Tip}
children:
  - name: Tip
    components:
      - Gadget: {label: tip, partner: .., target: /Cone}
)");
    }
};

TEST_F(SceneFiles, ATemplateUseTakesOverridesOfItsObjectComponentsAndChildrenByPath) {
    // Under a use, a child entry with a path changes an existing child of the template, while one
    // with a name adds a new child. Component entries are matched by class in order, so the second
    // Gadget finds no partner in the template and is added.
    Write("games/test/scenes/Level.yaml", R"(
- name: Road
  components:
    - Transform: {localScale: [2, 2, 2]}
  children:
    - use: props/cone
      name: Left Cone
      at: [-1, 0, 2]
      layer: 4
      components:
        - Gadget: {count: 5}
        - Gadget: {label: extra}
      children:
        - {path: Tip, active: false, components: [Gadget: {label: bent}]}
        - {name: Flag}
)");
    Scene& scene = LoadScene("Level");
    EXPECT_EQ(scene.Find("Road")->GetTransform().LocalScale(), Vector3(2, 2, 2)) << "the transform is named as a class";
    SceneObject& cone = *scene.Find("Road/Left Cone");
    EXPECT_EQ(cone.GetTransform().LocalPosition(), Vector3(-1, 0, 2));
    EXPECT_EQ(cone.Layer(), 4);
    std::vector<Gadget*> gadgets = cone.GetComponents<Gadget>();
    ASSERT_EQ(gadgets.size(), 2u) << "the first entry of a class changes the template's component, the second adds one";
    Gadget& body = *gadgets[0];
    EXPECT_EQ(gadgets[1]->label, "extra");
    // An added component gets OnAuthored before the values of its entry, just as one in a plain
    // object does.
    EXPECT_TRUE(gadgets[1]->authored);
    EXPECT_EQ(body.count, 5);
    EXPECT_EQ(body.label, "cone") << "what the override leaves out keeps the template's value";
    EXPECT_FLOAT_EQ(body.speed, 2.5f);

    SceneObject& tip = *scene.Find("Road/Left Cone/Tip");
    EXPECT_FALSE(tip.ActiveSelf());
    Gadget& tipGadget = *tip.GetComponent<Gadget>();
    EXPECT_EQ(tipGadget.label, "bent");
    // The tip's override changes the label alone, so partner still comes from the template and
    // must point to this copy's body.
    EXPECT_EQ(tipGadget.partner.Get(), &body) << "the template's own references point inside the copy";
    // The template says /Cone, yet the copy is called Left Cone and sits under Road; the path is
    // still resolved within the template.
    EXPECT_EQ(tipGadget.target.Get(), &cone) << "a path from the root starts at the template's root";
    EXPECT_EQ(body.partner.Get(), &tipGadget);
    EXPECT_TRUE(scene.Find("Road/Left Cone/Flag"));
    EXPECT_TRUE(body.HasWoken());
}

TEST_F(SceneFiles, AUseReplacesATemplateComponentByASubclassInItsPlaceWithTheTemplateValuesFirst) {
    Write("common/props/lamp.yaml", R"(
name: Lamp
components:
  - Gadget: {label: first, partner: Bulb}
  - Gadget: {label: second, speed: 2.5, steps: [1, 2]}
children:
  - name: Bulb
    components:
      - Gadget: {label: bulb, partner: ..}
)");
    // The first entry takes the first Gadget. The second entry replaces a Gadget and so takes the
    // next free one, the component labelled second, which turns into a FancyGadget in the same
    // position.
    Write("games/test/scenes/Street.yaml", R"(
- use: props/lamp
  components:
    - Gadget: {count: 1}
    - FancyGadget: {speed: 4, sparkle: 9}
      replaces: Gadget
  children:
    - path: Bulb
      components:
        - {FancyGadget: {sparkle: 2}, replaces: Gadget}
)");
    Scene& scene = LoadScene("Street");
    SceneObject& lamp = *scene.Find("Lamp");
    auto components = lamp.Components();
    // The transform comes first, followed by the two gadgets in the template's order.
    ASSERT_EQ(components.size(), 3u);
    // A cast to a reference throws when the class is wrong, so a misplaced component fails the
    // test here.
    auto& first = dynamic_cast<Gadget&>(*components[1]);
    auto* second = dynamic_cast<FancyGadget*>(components[2].get());
    ASSERT_NE(second, nullptr) << "an entry takes the first component of its class that no earlier entry took";
    EXPECT_EQ(dynamic_cast<FancyGadget*>(components[1].get()), nullptr);
    EXPECT_EQ(first.count, 1);
    EXPECT_EQ(second->label, "second") << "the template's values come first";
    EXPECT_EQ(second->steps, (std::vector<int>{1, 2}));
    EXPECT_FLOAT_EQ(second->speed, 4) << "then the override's";
    EXPECT_FLOAT_EQ(second->sparkle, 9);
    EXPECT_TRUE(second->authored);
    EXPECT_TRUE(second->HasWoken());

    // Asking for the base class finds the subclass that took its place.
    auto* bulb = dynamic_cast<FancyGadget*>(scene.Find("Lamp/Bulb")->GetComponent<Gadget>());
    ASSERT_NE(bulb, nullptr);
    EXPECT_EQ(first.partner.Get(), bulb) << "references to the replaced component name the new one";
    // The bulb was replaced as well, and its own reference to the parent has survived the change.
    EXPECT_EQ(bulb->partner.Get(), &first);
    EXPECT_EQ(bulb->label, "bulb");
    EXPECT_FLOAT_EQ(bulb->sparkle, 2);
}

TEST_F(SceneFiles, RepeatMakesRowsAndGridsInReadingOrder) {
    // The first count runs fastest: copy 4 of the grid is one step along x and one along z, (1, 0,
    // 0) + (2, 0, 0) + (0, 0, 5) = (3, 0, 5). A single count with a single step makes a row.
    Write("games/test/scenes/Yard.yaml", R"(
- {name: Post, at: [1, 0, 0], repeat: {count: [3, 2], step: [[2, 0, 0], [0, 0, 5]]}}
- {use: props/cone, at: [0, 0, 9], repeat: {count: 2, step: [0, 1, 0]}}
)");
    Scene& scene = LoadScene("Yard");
    auto roots = scene.RootObjects();
    // 3 * 2 posts and 2 cones, one after the other in file order.
    ASSERT_EQ(roots.size(), 8u);
    std::vector<Vector3> expected = {{1, 0, 0}, {3, 0, 0}, {5, 0, 0}, {1, 0, 5},
                                     {3, 0, 5}, {5, 0, 5}, {0, 0, 9}, {0, 1, 9}};
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(roots[i]->GetTransform().Position(), expected[i]) << "copy " << i;
    EXPECT_EQ(roots[7]->Name(), "Cone");
    EXPECT_EQ(roots[7]->GetComponent<Gadget>()->partner.Get(), roots[7]->Children()[0]->GetComponent<Gadget>())
        << "each copy of a template refers within itself";
}

TEST_F(SceneFiles, ValuesOfEveryKindAndReferencesWithinTheFileAndToAssetsAreRead) {
    Write("games/test/settings/easy.yaml", "class: TestTuning\nseed: 12\n");
    // The quotes keep yes a string. References start at the object that holds the component, ..
    // goes up one level and a leading slash starts at the scene's roots. Root refers to Other,
    // which comes later in the file, so references can be connected only once the objects exist.
    Write("games/test/scenes/Values.yaml", R"(
- name: Root
  rotation: [0, 90, 0]
  scale: 2
  components:
    - Gadget:
        label: "yes"
        armed: true
        shade: Neon
        size: [2, 1, 3]
        tint: "#ff8000"
        turn: [0, 0, 90]
        steps: [3, 1, 4]
        switches: [true, false, true]
        spring: {coils: 9}
        target: Trigger/Halo
        partner: Trigger
        place: /Other
        tuning: settings/easy
        spawn: props/cone
  children:
    - name: Trigger
      components: [Gadget: {partner: .., target: ../Trigger/Halo}]
      children: [{name: Halo}]
- name: Other
)");
    Scene& scene = LoadScene("Values");
    Gadget& gadget = GadgetAt(scene, "Root");
    EXPECT_TRUE(gadget.authored);
    EXPECT_EQ(gadget.count, 7) << "OnAuthored comes before the file's values, which leave count alone";
    EXPECT_EQ(gadget.label, "yes");
    EXPECT_TRUE(gadget.armed);
    EXPECT_EQ(gadget.shade, GadgetShade::Neon);
    EXPECT_EQ(gadget.size, Vector3(2, 1, 3));
    // The hex pair 80 is 128, hence 128 / 255 and not exactly a half.
    EXPECT_EQ(gadget.tint, Color(1, 128 / 255.0f, 0, 1));
    // Compared by angle, because turning degrees into a quaternion leaves small rounding errors.
    EXPECT_LT(Quaternion::Angle(gadget.turn, Quaternion::Euler(0, 0, 90)), 0.01f);
    EXPECT_EQ(gadget.steps, (std::vector<int>{3, 1, 4}));
    EXPECT_EQ(gadget.switches, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(gadget.spring.coils, 9);
    EXPECT_FLOAT_EQ(gadget.spring.stiffness, 1) << "a nested map sets only the fields it names";

    SceneObject& root = *scene.Find("Root");
    // A single number for scale applies to the three axes.
    EXPECT_EQ(root.GetTransform().LocalScale(), Vector3(2, 2, 2));
    // A yaw of 90 degrees turns forward from +z to +x.
    EXPECT_EQ(root.GetTransform().Forward(), Vector3(1, 0, 0)) << "rotation is euler degrees";
    EXPECT_EQ(gadget.target.Get(), scene.Find("Root/Trigger/Halo"));
    Gadget& trigger = GadgetAt(scene, "Root/Trigger");
    EXPECT_EQ(gadget.partner.Get(), &trigger) << "the field's class picks the component on the object";
    EXPECT_EQ(trigger.partner.Get(), &gadget);
    // The path climbs from Trigger to Root and comes down again to Trigger's own child.
    EXPECT_EQ(trigger.target.Get(), scene.Find("Root/Trigger/Halo"));
    EXPECT_EQ(gadget.place.Get(), &scene.Find("Other")->GetTransform());
    ASSERT_TRUE(gadget.tuning);
    EXPECT_EQ(gadget.tuning->seed, 12);
    // The scene and a direct load share one instance of the asset.
    EXPECT_EQ(gadget.tuning.Get(), Assets::Load<TestTuning>("settings/easy").Get());
    ASSERT_TRUE(gadget.spawn);

    // Instantiating copies the kept tree under the given parent and wakes the copy; the tree
    // itself stays dormant, ready for the next copy.
    SceneObject& spawned = gadget.spawn->Instantiate(&root.GetTransform());
    EXPECT_EQ(spawned.Parent(), &root);
    EXPECT_TRUE(spawned.GetComponent<Gadget>()->HasWoken());
    EXPECT_EQ(spawned.GetComponent<Gadget>()->partner.Get(), spawned.Children()[0]->GetComponent<Gadget>());
    EXPECT_TRUE(gadget.spawn->Root().IsDormant()) << "the kept tree never wakes";
}

TEST_F(SceneFiles, ATemplateThatUsesItselfIsAnErrorWithFileAndLineAndTheRestLoads) {
    Write("common/loops/a.yaml", "name: A\nchildren:\n  - use: loops/b\n");
    Write("common/loops/b.yaml", "name: B\nchildren:\n  - {name: Kept}\n  - use: loops/a\n");
    Write("games/test/scenes/Loop.yaml", "- use: loops/a\n- name: After\n");
    ExpectError("common/loops/b.yaml:4: the template 'loops/a' uses itself (loops/a -> loops/b -> loops/a)");
    Scene& scene = LoadScene("Loop");
    // The ring is reported once, where it closes, and not again for the templates further out.
    EXPECT_EQ(log.Lines(LogLevel::Error).size(), 1u);
    EXPECT_TRUE(scene.Find("A/B/Kept"));
    EXPECT_TRUE(scene.Find("After"));
}

// The what text also becomes the name of the test, so it must be unique among the cases and made
// of letters, digits or underscores.
struct BrokenCase {
    const char* what;
    const char* text;
    const char* error;
};

// Deriving from SceneFiles makes the cone template available to the cases that use it.
class BrokenFiles : public SceneFiles, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenFiles, GiveOneErrorWithFileAndLineAndLoadTheRest) {
    const BrokenCase& broken = GetParam();
    Write("common/props/bent.yaml", "name: Bent\ncomponents: [Gadget: {count: 1}\n");
    Write("games/test/scenes/Broken.yaml", std::string("- name: First\n") + broken.text + "\n- name: Last\n");
    ExpectError(broken.error);
    Scene* scene = SceneLoading::LoadNow("Broken");
    std::vector<std::string> errors = log.Lines(LogLevel::Error);
    // One fault must give one error; a follow-up error caused by the first would fail here.
    ASSERT_EQ(errors.size(), 1u) << (errors.empty() ? "" : errors[0]);
    EXPECT_NE(errors[0].find(broken.error), std::string::npos) << errors[0];
    // Text that is not valid YAML yields no objects at all, so there is no scene to look into. The
    // string_view compares the characters, where two plain pointers would compare addresses.
    if (std::string_view(broken.what) == "malformed") {
        EXPECT_EQ(scene, nullptr);
        return;
    }
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(scene->Find("First"));
    EXPECT_TRUE(scene->Find("Last"));
}

INSTANTIATE_TEST_SUITE_P(
    Content, BrokenFiles,
    ::testing::Values(
        BrokenCase{"class", "- name: B\n  components:\n    - Nope: {}", "Broken.yaml:4: unknown class 'Nope'"},
        BrokenCase{"field", "- name: B\n  components:\n    - Gadget: {count: 1, colour: red}",
                   "Broken.yaml:4: unknown field 'colour' of Gadget"},
        BrokenCase{"enumerator", "- name: B\n  components:\n    - Gadget: {shade: Shiny}",
                   "Broken.yaml:4: Gadget.shade: unknown enumerator 'Shiny' of GadgetShade (Matte, Glossy, Neon)"},
        BrokenCase{"reference", "- name: B\n  components:\n    - Gadget: {target: Nowhere}",
                   "Broken.yaml:4: unknown reference 'Nowhere': no such object from 'B'"},
        BrokenCase{"component", "- name: B\n  components:\n    - Gadget: {partner: /First}",
                   "Broken.yaml:4: unknown reference '/First': 'First' has no Gadget"},
        BrokenCase{"asset", "- name: B\n  components:\n    - Gadget: {tuning: settings/none}",
                   "Broken.yaml:4: unknown asset 'settings/none'"},
        BrokenCase{"use", "- {use: props/none}", "Broken.yaml:2: unknown asset 'props/none'"},
        BrokenCase{"type", "- name: B\n  components:\n    - Gadget: {count: many}",
                   "Broken.yaml:4: Gadget.count: expected a whole number, found 'many'"},
        BrokenCase{"list", "- name: B\n  at: {x: 1, y: [2]}",
                   "Broken.yaml:3: at.y: expected a single value, found a list"},
        BrokenCase{"key", "- name: B\n  colour: red", "Broken.yaml:3: unknown key 'colour' of an object"},
        BrokenCase{"template", "- {use: props/bent}", "common/props/bent.yaml:3: malformed YAML"},
        BrokenCase{"unrelated", "- use: props/cone\n  components:\n    - {BoxCollider: {}, replaces: Gadget}",
                   "Broken.yaml:4: BoxCollider cannot replace Gadget: it is neither that class nor a subclass of it"},
        BrokenCase{"replaced", "- use: props/cone\n  components:\n    - {FancyGadget: {}, replaces: FancyGadget}",
                   "Broken.yaml:4: the template has no FancyGadget at 'Cone' to replace"},
        BrokenCase{"transform", "- use: props/cone\n  components:\n    - {RectTransform: {}, replaces: Transform}",
                   "Broken.yaml:4: an object's transform cannot be replaced"},
        BrokenCase{"replacing", "- name: B\n  components:\n    - {FancyGadget: {}, replaces: Gadget}",
                   "Broken.yaml:4: replaces swaps a component of a template, and stands only under a use"},
        BrokenCase{"malformed", "- name: [B\n",
                   "Broken.yaml:4: malformed YAML: did not find expected ',' or ']' (while parsing a flow sequence "
                   "that began on "
                   "line 2)"}),
    [](const ::testing::TestParamInfo<BrokenCase>& info) { return std::string(info.param.what); });

} // namespace
} // namespace engine::testing
