/*
 * Turns a parsed YAML document into a tree of dormant scene objects. BuildScene and BuildInstance
 * both lead to BuildObject, which makes an object and applies its keys, recursing through children
 * and used templates. Component values are queued as jobs while the tree grows; Finish applies
 * them and then resolves the collected references, when all objects exist. A used template gets a
 * builder of its own, which finishes before the outer one applies overrides to the result. Faults
 * are reported with their line, and building goes on with the rest.
 */
#include "engine/content/object_tree_builder.h"

#include "engine/content/assets.h"
#include "engine/content/content.h"
#include "engine/content/template.h"
#include "engine/core/reflection.h"
#include "engine/math/quaternion.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr std::string_view DefaultName = "Object";
constexpr int MaximumLayer = 31;
constexpr std::string_view ReplacesKey = "replaces";
constexpr int64_t MaximumCopies = 10000; ///< More than any level needs; a typo in a count should not hang the load.

// A missing node, a null one, and a map or list all give the fallback. The result is a view into
// the node's text, so it must not outlive the document.
std::string_view TextOf(const YamlNode* node, std::string_view fallback) {
    return node && node->IsScalar() && !node->IsNull() ? std::string_view(node->text) : fallback;
}

/// Takes the next segment of a path off its front, passing over empty ones; empty when none is left.
std::string_view NextSegment(std::string_view& path) {
    // From "a//b/" the calls give "a", then "b", then an empty segment. Without a slash, the whole
    // rest is the segment and the path ends up empty.
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view segment = path.substr(0, slash);
        path.remove_prefix(slash == std::string_view::npos ? path.size() : slash + 1);
        if (!segment.empty()) return segment;
    }
    return {};
}

// Looks at direct children alone; among children of one name the first wins.
SceneObject* ChildNamed(SceneObject& parent, std::string_view name) {
    for (const auto& child : parent.Children())
        if (child->Name() == name) return child.get();
    return nullptr;
}

// The class must match exactly: an entry for a base class does not pick up a component of a
// subclass.
Component* FirstNotTaken(const SceneObject& object, const TypeInfo& type, const std::vector<const Component*>& taken) {
    for (const auto& component : object.Components())
        if (&component->Type() == &type && std::find(taken.begin(), taken.end(), component.get()) == taken.end())
            return component.get();
    return nullptr;
}

} // namespace

// The list of templates holds the names of those being built around this document, outermost
// first; BuildUse searches it to stop a template from using itself. The reader shares the list of
// references, which ResolveReferences empties at the end.
ObjectTreeBuilder::ObjectTreeBuilder(const YamlDocument& document, std::vector<std::string> templates)
    : document(document), templates(std::move(templates)), reader(this->document.file, references) {}

void ObjectTreeBuilder::Error(int line, std::string_view what) const {
    Content::ReportError(document.file, line, what);
}

std::vector<std::unique_ptr<SceneObject>> ObjectTreeBuilder::BuildScene() {
    std::vector<std::unique_ptr<SceneObject>> built;
    // Remembered so that BuildObject can tell the objects placed at the top from those further
    // down. With no parent, new objects go into the list.
    top = {nullptr, &built};
    if (!document.root) return built;
    const YamlNode& file = *document.root;
    if (file.IsSequence()) {
        for (const YamlNode& item : file.items)
            BuildRepeated(item, top);
    } else if (file.IsMap()) {
        BuildRepeated(file, top);
    } else if (!file.IsNull()) {
        Error(file.line, "a scene file is a list of objects, not " + file.Describe());
    }
    // Runs after the whole file is built, so that the first object may refer to the last.
    Finish();
    return built;
}

std::unique_ptr<SceneObject> ObjectTreeBuilder::BuildTemplate() {
    std::vector<std::unique_ptr<SceneObject>> built;
    BuildInstance({nullptr, &built});
    // The list stays empty when the document has no root, is not a map, or its own use fails.
    if (built.empty()) return nullptr;
    return std::move(built.front());
}

// Builds straight into the caller's placement, so a template's root ends up under the caller's
// parent or in its list of roots. Values and references of the template are settled before this
// returns, and whatever the caller then applies lies on top of them.
SceneObject* ObjectTreeBuilder::BuildInstance(Placement placement) {
    top = placement;
    if (!document.root) return nullptr;
    const YamlNode& file = *document.root;
    if (!file.IsMap()) {
        Error(file.line, "a template file is one object, a map, not " + file.Describe());
        return nullptr;
    }
    // Reported, but the root is still built once.
    if (const YamlNode* repeat = file.Find("repeat")) Error(repeat->keyLine, "a template's root cannot repeat");
    SceneObject* root = BuildObject(file, placement, {});
    Finish();
    return root;
}

void ObjectTreeBuilder::BuildRepeated(const YamlNode& node, Placement placement) {
    if (!node.IsMap()) {
        Error(node.line, "an object is a map, not " + node.Describe());
        return;
    }
    const YamlNode* repeatNode = node.Find("repeat");
    if (!repeatNode) {
        BuildObject(node, placement, {});
        return;
    }
    std::optional<Repeat> repeat = ReadRepeat(*repeatNode);
    // A faulty repeat drops the object altogether instead of building a single copy.
    if (!repeat) return;
    // The first axis varies fastest, so a grid is built row by row in reading order.
    std::vector<int> index(repeat->counts.size(), 0);
    for (int64_t copy = 0; copy < repeat->total; ++copy) {
        // With counts [3, 2] and steps [[1, 0, 0], [0, 0, 5]] the index runs (0, 0), (1, 0), (2,
        // 0), (0, 1), (1, 1), (2, 1), and the fifth copy is offset by (1, 0, 5).
        Vector3 offset;
        for (size_t axis = 0; axis < index.size(); ++axis)
            offset += repeat->steps[axis] * static_cast<float>(index[axis]);
        BuildObject(node, placement, offset);
        // Counts like an odometer: an axis that reaches its count goes back to 0 and carries into
        // the next, and the first one that does not reach it ends the loop.
        for (size_t axis = 0; axis < index.size() && ++index[axis] == repeat->counts[axis]; ++axis)
            index[axis] = 0;
    }
}

std::optional<ObjectTreeBuilder::Repeat> ObjectTreeBuilder::ReadRepeat(const YamlNode& node) {
    const YamlNode* count = node.Find("count");
    const YamlNode* step = node.Find("step");
    if (!count) {
        Error(node.line, "repeat needs a count: {count: 3, step: [1, 0, 0]} or {count: [3, 2], step: [[...], [...]]}");
        return std::nullopt;
    }
    // A plain count and step are held as a grid of one axis, so BuildRepeated needs no separate
    // case.
    Repeat repeat{std::vector<int>(1), std::vector<Vector3>(1)};
    ValuePlace countPlace{nullptr, "repeat.count"};
    ValuePlace stepPlace{nullptr, "repeat.step"};
    // The form of the count decides the form of the step: a list of counts needs a list of steps,
    // a single count a single vector.
    bool grid = count->IsSequence();
    if (!(grid ? reader.Read(*count, TypeOf<std::vector<int>>(), &repeat.counts, countPlace)
               : reader.Read(*count, TypeOf<int>(), &repeat.counts[0], countPlace)))
        return std::nullopt;
    if (step && !(grid ? reader.Read(*step, TypeOf<std::vector<Vector3>>(), &repeat.steps, stepPlace)
                       : reader.Read(*step, TypeOf<Vector3>(), &repeat.steps[0], stepPlace)))
        return std::nullopt;
    if (step && repeat.steps.size() != repeat.counts.size()) {
        Error(step->line, fmt::format("repeat has {} counts but {} steps", repeat.counts.size(), repeat.steps.size()));
        return std::nullopt;
    }
    // When no step is given, this fills in a zero step for each axis, and all copies land in the
    // same place.
    repeat.steps.resize(repeat.counts.size());
    for (int n : repeat.counts) {
        repeat.total *= n;
        // Tested after each factor, so the product cannot overflow: before a multiplication the
        // total is at most 10000, and a count fits an int. Counts [200, 100] reach 20000 and are
        // refused, and so are [200, 100, 0], because the limit is passed before the zero. A count
        // of 0 by itself is valid and makes no copies.
        if (n < 0 || repeat.total > MaximumCopies) {
            Error(count->line, fmt::format("a repeat makes between 0 and {} copies", MaximumCopies));
            return std::nullopt;
        }
    }
    return repeat;
}

SceneObject* ObjectTreeBuilder::BuildObject(const YamlNode& node, Placement placement, Vector3 offset) {
    SceneObject* object = nullptr;
    if (node.Find("use")) {
        // The template's builder makes and places the object. When that fails there is nothing to
        // apply the other keys to, so the whole entry is dropped.
        object = BuildUse(node, placement);
        if (!object) return nullptr;
    } else if (placement.parent) {
        object = &placement.parent->AddDormantChild(TextOf(node.Find("name"), DefaultName));
    } else {
        placement.roots->push_back(SceneObject::CreateDormant(TextOf(node.Find("name"), DefaultName)));
        object = placement.roots->back().get();
    }
    // Objects placed at the top are noted as roots, from which FindObject starts a path with a
    // leading slash. Children carry another placement and are not noted.
    if (placement.parent == top.parent && placement.roots == top.roots) roots.push_back(object);
    // Under a use, the components and children keys change what the template built instead of
    // starting from a bare object.
    ApplyObjectKeys(node, *object, offset, node.Find("use") != nullptr);
    return object;
}

SceneObject* ObjectTreeBuilder::BuildUse(const YamlNode& node, Placement placement) {
    const YamlNode& use = *node.Find("use");
    if (!use.IsScalar() || use.IsNull()) {
        Error(use.line, "use names a template: use: props/cone");
        return nullptr;
    }
    // If a uses b and b uses a, the list is [a, b] when a comes up again, and the message shows "a
    // -> b -> a". Without this check the builders would nest without end.
    if (std::find(templates.begin(), templates.end(), use.text) != templates.end()) {
        std::string chain;
        for (const std::string& name : templates)
            chain += name + " -> ";
        Error(use.line, fmt::format("the template '{}' uses itself ({}{})", use.text, chain, use.text));
        return nullptr;
    }
    std::string problem;
    // The cast holds because TryLoad returns an asset only if it is of the type asked for.
    auto* used = static_cast<Template*>(Assets::TryLoad(use.text, TypeOf<Template>(), problem));
    if (!used) {
        // An empty problem means that the loader has already reported the fault.
        if (!problem.empty()) Error(use.line, problem);
        return nullptr;
    }
    // A malformed template file was reported when it was read.
    if (!used->Document() || !used->Document()->root) return nullptr;
    // A copy, so that the name counts just for what is nested inside this use; a sibling may use
    // the same template again.
    std::vector<std::string> inner = templates;
    inner.push_back(use.text);
    return ObjectTreeBuilder(*used->Document(), std::move(inner)).BuildInstance(placement);
}

void ObjectTreeBuilder::ApplyObjectKeys(const YamlNode& node, SceneObject& object, Vector3 offset, bool overriding) {
    std::optional<Vector3> position;
    // Keys take effect in file order, except that the position waits until after the loop and
    // component fields wait for Finish. The keys use, repeat and path are passed over, since the
    // callers deal with them.
    for (const YamlNode& entry : node.items) {
        const std::string& key = entry.key;
        if (key == "components")
            AddComponents(entry, object, overriding);
        else if (key == "children")
            AddChildren(entry, object, overriding);
        else if (key == "at" || key == "rotation" || key == "scale")
            ApplyPose(entry, object.GetTransform(), position);
        else if (key != "use" && key != "repeat" && key != "path")
            ApplyProperty(entry, object);
    }
    Transform& transform = object.GetTransform();
    // Without an at key or an offset the position is left alone, so an instance keeps its
    // template's. An at of [1, 0, 0] with an offset of [2, 0, 0] gives [3, 0, 0]; without the at,
    // the offset adds to the template's position.
    if (position || offset != Vector3::Zero())
        transform.SetLocalPosition(position.value_or(transform.LocalPosition()) + offset);
}

// A value that cannot be read leaves that part of the pose as it was.
void ObjectTreeBuilder::ApplyPose(const YamlNode& entry, Transform& transform, std::optional<Vector3>& position) {
    ValuePlace place{nullptr, entry.key};
    if (entry.key == "at") {
        // Applied last, so that a repeat's offset adds to it.
        Vector3 at;
        if (reader.Read(entry, TypeOf<Vector3>(), &at, place)) position = at;
    } else if (entry.key == "rotation") {
        Quaternion rotation;
        if (reader.Read(entry, TypeOf<Quaternion>(), &rotation, place)) transform.SetLocalRotation(rotation);
    } else if (entry.IsScalar()) {
        // A single number scales all axes alike: scale: 2 is the same as scale: [2, 2, 2].
        float uniform = 1;
        if (reader.Read(entry, TypeOf<float>(), &uniform, place)) transform.SetLocalScale(Vector3::One() * uniform);
    } else {
        Vector3 scale;
        if (reader.Read(entry, TypeOf<Vector3>(), &scale, place)) transform.SetLocalScale(scale);
    }
}

void ObjectTreeBuilder::ApplyProperty(const YamlNode& entry, SceneObject& object) {
    ValuePlace place{nullptr, entry.key};
    const std::string& key = entry.key;
    if (key == "name") {
        std::string name;
        // An empty name is passed over, and the object keeps the name it has.
        if (reader.Read(entry, TypeOf<std::string>(), &name, place) && !name.empty()) object.SetName(name);
    } else if (key == "active") {
        bool active = true;
        if (reader.Read(entry, TypeOf<bool>(), &active, place)) object.SetActive(active);
    } else if (key == "tag") {
        std::string tag;
        if (reader.Read(entry, TypeOf<std::string>(), &tag, place)) object.SetTag(tag);
    } else if (key == "layer") {
        int layer = 0;
        if (!reader.Read(entry, TypeOf<int>(), &layer, place)) return;
        if (layer < 0 || layer > MaximumLayer)
            Error(entry.line, fmt::format("layer: a layer is from 0 to {}, not {}", MaximumLayer, layer));
        else
            object.SetLayer(layer);
    } else {
        Error(entry.keyLine, fmt::format("unknown key '{}' of an object (name, active, layer, tag, at, rotation, "
                                         "scale, components, children, use, repeat)",
                                         key));
    }
}

std::optional<ObjectTreeBuilder::ComponentEntry> ObjectTreeBuilder::ReadComponentEntry(const YamlNode& item,
                                                                                       bool overriding) const {
    ComponentEntry entry{.line = item.line};
    // A bare class name has no values, so the component keeps what it has.
    if (item.IsScalar() && !item.IsNull()) {
        entry.className = item.text;
        return entry;
    }
    if (item.IsMap()) {
        for (const YamlNode& key : item.items) {
            if (key.key == ReplacesKey) {
                entry.replaces = &key;
                continue;
            }
            // A second class in one item makes it ambiguous. For {A: {...}, B: {...}} the values
            // are set at A and cleared at B, which leads to the error below; the break keeps a
            // third key from being taken as the class.
            if (entry.values) {
                entry.values = nullptr;
                break;
            }
            entry.values = &key;
            entry.className = key.key;
            entry.line = key.keyLine;
        }
    }
    if (!entry.values) {
        Error(item.line, "a component is written - ClassName: {field: value}");
        return std::nullopt;
    }
    // Outside a use there is no template's component to swap.
    if (entry.replaces && !overriding) {
        Error(entry.replaces->keyLine, "replaces swaps a component of a template, and stands only under a use");
        return std::nullopt;
    }
    return entry;
}

// Checks both the class of an entry and the one that its replaces names, so an abstract base is
// refused there too. Each failure is reported here, and callers just skip the entry.
const TypeInfo* ObjectTreeBuilder::ComponentClass(std::string_view className, int line) const {
    const TypeInfo* type = TypeRegistry::Find(className);
    if (!type || !type->IsA<Component>()) {
        Error(line,
              type ? fmt::format("'{}' is not a component", className) : fmt::format("unknown class '{}'", className));
        return nullptr;
    }
    // Every object has its transform and none is made on its own, so the transform alone is named though abstract.
    if (type->IsAbstract() && type != &TypeOf<Transform>()) {
        Error(line, fmt::format("the class '{}' is abstract", className));
        return nullptr;
    }
    return type;
}

void ObjectTreeBuilder::AddComponents(const YamlNode& list, SceneObject& object, bool overriding) {
    if (!list.IsSequence()) {
        Error(list.line, "components is a list: - ClassName: {field: value}");
        return;
    }
    // Each entry of an override takes the first of the template's components of its class that no earlier entry
    // took, so the second entry of a class changes the template's second component of that class.
    takenByEntries.clear();
    for (const YamlNode& item : list.items) {
        std::optional<ComponentEntry> entry = ReadComponentEntry(item, overriding);
        if (!entry) continue;
        const TypeInfo* type = ComponentClass(entry->className, entry->line);
        if (!type) continue;
        Component* component = nullptr;
        // An entry may stand for a component that is already there: one swapped through replaces,
        // the object's own transform, or one of the template's under an override. In the remaining
        // cases the pointer stays null and a new component is added.
        if (entry->replaces) {
            component = Replace(*entry, *type, object, takenByEntries);
            if (!component) continue;
        } else if (type->IsA<Transform>()) {
            component = &object.GetTransform();
        } else if (overriding) {
            component = FirstNotTaken(object, *type, takenByEntries);
        }
        // An override also gets here once the template's components of the class are used up: with
        // one in the template and two entries, the first entry changes it and the second adds
        // another.
        if (!component) {
            component = object.AddComponent(*type);
            if (!component) continue;
            // Runs for newly added components, before the file's fields are applied in Finish, so
            // the fields written in the file have the last word.
            World::Guard(*component, [&] { component->OnAuthored(); });
        }
        // New components are recorded too; otherwise the next entry of the same class in an
        // override would take this one for the template's.
        takenByEntries.push_back(component);
        const YamlNode* values = entry->values;
        // A class followed by nothing has a null value: no job is queued and no error reported. A
        // job keeps a pointer into the document, which must therefore live until Finish.
        if (values && values->IsMap())
            jobs.push_back({component, values});
        else if (values && !values->IsNull())
            Error(values->line,
                  fmt::format("the fields of {} are a map, not {}", entry->className, values->Describe()));
    }
}

// Finds the template's component that the entry names and puts one of the entry's class in its
// place. Whatever stands in the way is reported, and nullptr then makes the caller skip the entry,
// its fields included.
Component* ObjectTreeBuilder::Replace(const ComponentEntry& entry, const TypeInfo& type, SceneObject& object,
                                      const std::vector<const Component*>& taken) {
    const YamlNode& replaces = *entry.replaces;
    if (!replaces.IsScalar() || replaces.IsNull()) {
        Error(replaces.line, "replaces names the class of the template's component that this one takes the place "
                             "of: replaces: ClassName");
        return nullptr;
    }
    const TypeInfo* base = ComponentClass(replaces.text, replaces.line);
    if (!base) return nullptr;
    if (base->IsA<Transform>()) {
        Error(replaces.line, "an object's transform cannot be replaced");
        return nullptr;
    }
    // The new class must be the old one or derive from it, so that references and field values
    // meant for the old one still fit.
    if (!type.IsA(*base)) {
        Error(entry.line, fmt::format("{} cannot replace {}: it is neither that class nor a subclass of it",
                                      entry.className, base->Name()));
        return nullptr;
    }
    Component* original = FirstNotTaken(object, *base, taken);
    if (!original) {
        Error(replaces.line, fmt::format("the template has no {} at '{}' to replace", base->Name(), object.Name()));
        return nullptr;
    }
    // Nothing to swap: the component stays, and the entry's fields are applied to it.
    if (&type == base) return original;
    Component* replacement = ReplaceDormantComponent(*original, type);
    if (!replacement) return nullptr;
    // Fields queued for the original by an earlier entry, such as another override of the same
    // object, must now reach the component that took its place.
    for (ValueJob& job : jobs)
        if (job.component == original) job.component = replacement;
    return replacement;
}

// Under a use, an item with a path changes an object that the template built, while one without a
// path adds a new child beside them.
void ObjectTreeBuilder::AddChildren(const YamlNode& list, SceneObject& object, bool overriding) {
    if (!list.IsSequence()) {
        Error(list.line, "children is a list of objects");
        return;
    }
    for (const YamlNode& item : list.items) {
        const YamlNode* path = item.Find("path");
        if (overriding && path)
            Override(item, object);
        else if (path)
            Error(path->keyLine, "path overrides an object of a template, and stands only under a use");
        else
            BuildRepeated(item, {&object, nullptr});
    }
}

void ObjectTreeBuilder::Override(const YamlNode& node, SceneObject& instance) {
    const YamlNode& path = *node.Find("path");
    SceneObject* target = path.IsScalar() ? FindObject(path.text, &instance) : nullptr;
    // A path with ".." or a leading slash can lead out of the instance, and such a target counts
    // as not found. The instance itself is refused below as well: its keys stand directly beside
    // the use.
    if (target && !target->GetTransform().IsChildOf(instance.GetTransform())) target = nullptr;
    if (!target || target == &instance) {
        Error(path.line, fmt::format("the template has no object at '{}' to override", path.text));
        return;
    }
    // Reported, but the other keys of the override still apply.
    if (const YamlNode* use = node.Find("use")) Error(use->keyLine, "an override cannot use another template");
    ApplyObjectKeys(node, *target, {}, true);
}

// The order matters: reading the fields is what collects the references, and these can be resolved
// only when the tree is complete.
void ObjectTreeBuilder::Finish() {
    ApplyValues();
    ResolveReferences();
}

void ObjectTreeBuilder::ApplyValues() {
    std::vector<ValueJob> due;
    // The queue is emptied before the work starts, so no job is applied twice.
    due.swap(jobs);
    for (const ValueJob& job : due) {
        Component& component = *job.component;
        const TypeInfo& type = component.Type();
        reader.SetOwner(&component.Object());
        // Jobs run in the order in which they were queued, so where two of them set the same
        // field, the later entry wins.
        reader.ReadFields(*job.values, component, ValuePlace{nullptr, type.Name()});
        if (type.IsA<Transform>()) {
            // The fields were written directly; the setters normalise the rotation and mark the pose changed.
            auto& transform = static_cast<Transform&>(component);
            transform.SetLocalPositionAndRotation(transform.LocalPosition(), transform.LocalRotation());
            transform.SetLocalScale(transform.LocalScale());
        }
    }
    reader.SetOwner(nullptr);
}

void ObjectTreeBuilder::ResolveReferences() {
    std::vector<PendingReference> due;
    // Taken out of the shared list first, so that the loop walks a list that nothing else adds to.
    due.swap(references);
    for (const PendingReference& reference : due) {
        if (ValueReader::NamesAsset(reference))
            reader.ResolveAsset(reference);
        else
            ResolveObjectReference(reference);
    }
}

// Writes the target of a path into the field that asked for it. A path always names an object; if
// the field wants a component, one is picked from that object.
bool ObjectTreeBuilder::ResolveObjectReference(const PendingReference& reference) {
    const TypeInfo& wanted = *reference.type->Element();
    SceneObject* target = FindObject(reference.path, reference.from);
    if (!target) {
        Error(reference.line, fmt::format("unknown reference '{}': no such object from '{}'", reference.path,
                                          reference.from ? reference.from->Path() : std::string()));
        return false;
    }
    // The object itself comes first. Otherwise the first of its components that the field accepts
    // is taken, so with several that fit their order decides.
    if (reference.type->Accepts(*target)) return reference.type->SetReference(reference.address, target);
    for (const auto& component : target->Components())
        if (reference.type->Accepts(*component))
            return reference.type->SetReference(reference.address, component.get());
    Error(reference.line,
          fmt::format("unknown reference '{}': '{}' has no {}", reference.path, target->Path(), wanted.Name()));
    return false;
}

// Walks the path segment by segment from the given object: "../Door" goes to the parent and then
// to its child Door, and an empty path gives the starting object itself.
SceneObject* ObjectTreeBuilder::FindObject(std::string_view path, SceneObject* from) const {
    SceneObject* current = from;
    std::string_view rest = path;
    if (path.starts_with('/')) {
        std::string_view first = NextSegment(rest);
        current = nullptr;
        // A slash alone names no object.
        if (first.empty()) return nullptr;
        // The list holds just the roots that this builder placed, so inside a template a leading
        // slash means the template's own root. Among roots of one name the first wins.
        for (SceneObject* root : roots)
            if (root->Name() == first) {
                current = root;
                break;
            }
    }
    // A segment that leads nowhere makes the current object null, which ends the loop and is
    // returned as not found.
    while (current) {
        std::string_view segment = NextSegment(rest);
        if (segment.empty()) break;
        if (segment == ".") continue;
        current = segment == ".." ? current->Parent() : ChildNamed(*current, segment);
    }
    return current;
}

} // namespace engine
