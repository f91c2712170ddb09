#include "engine/scene/instantiate.h"

#include <algorithm>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// What each original became, sorted by the original's handle once the copy is made.
class CopyMap {
public:
    void Reserve(size_t count) { entries.reserve(count); }
    void Add(ObjectHandle original, EngineObject* copy) { entries.push_back({original, copy}); }
    void Seal() { std::sort(entries.begin(), entries.end(), Before); }
    EngineObject* Find(ObjectHandle original) const {
        auto found = std::lower_bound(entries.begin(), entries.end(), Entry{original, nullptr}, Before);
        return found != entries.end() && found->original == original ? found->copy : nullptr;
    }

private:
    struct Entry {
        ObjectHandle original;
        EngineObject* copy;
    };
    static bool Before(const Entry& a, const Entry& b) {
        return a.original.slot != b.original.slot ? a.original.slot < b.original.slot
                                                  : a.original.generation < b.original.generation;
    }
    std::vector<Entry> entries;
};

void CopyValue(const TypeInfo& type, void* destination, const void* source) {
    if (type.Kind() == TypeKind::Struct && !type.OwnFields().empty() && !type.Base()) {
        for (const FieldInfo* field : type.Fields())
            CopyValue(field->Type(), field->Address(destination), field->Address(source));
        return;
    }
    type.Copy(destination, source);
}

// The part of an object that a class of its chain owns. The fields come grouped by owner, so the cast to a class is
// made once for all of its fields and not once a field.
class OwnerPart {
public:
    explicit OwnerPart(EngineObject& object) : object(object) {}

    void* Of(const FieldInfo& field) {
        if (&field.Owner() != owner) {
            owner = &field.Owner();
            part = owner->PartOf(object);
        }
        return field.Address(part);
    }

private:
    EngineObject& object;
    const TypeInfo* owner = nullptr;
    void* part = nullptr;
};

void CopyFields(const Component& source, Component& destination) {
    OwnerPart from(const_cast<Component&>(source));
    OwnerPart to(destination);
    for (const FieldInfo* field : source.Type().Fields()) {
        const TypeInfo& type = field->Type();
        if (type.Kind() == TypeKind::Class) continue;
        CopyValue(type, to.Of(*field), from.Of(*field));
    }
}

// Points references that name something inside the original at the matching part of the copy.
void Remap(const TypeInfo& type, void* value, const CopyMap& copies) {
    switch (type.Kind()) {
    case TypeKind::Reference: {
        if (EngineObject* copy = copies.Find(type.GetReference(value))) type.SetReference(value, copy);
        return;
    }
    case TypeKind::Sequence: {
        const TypeInfo& element = *type.Element();
        if (element.Kind() != TypeKind::Reference && element.Kind() != TypeKind::Struct &&
            element.Kind() != TypeKind::Sequence)
            return;
        if (!type.HasElementAddresses()) return;
        for (size_t i = 0; i < type.SequenceSize(value); ++i)
            Remap(element, type.SequenceAt(value, i), copies);
        return;
    }
    case TypeKind::Struct:
        for (const FieldInfo* field : type.Fields())
            Remap(field->Type(), field->Address(value), copies);
        return;
    default: return;
    }
}

void RemapFields(Component& component, const CopyMap& copies) {
    OwnerPart part(component);
    for (const FieldInfo* field : component.Type().Fields())
        Remap(field->Type(), part.Of(*field), copies);
}

void RemapTree(SceneObject& object, const CopyMap& copies) {
    for (const auto& component : object.Components())
        RemapFields(*component, copies);
    for (const auto& child : object.Children())
        RemapTree(*child, copies);
}

std::unique_ptr<SceneObject> CopyTree(const SceneObject& original, CopyMap& copies,
                                      std::vector<std::pair<const Component*, Component*>>& pairs) {
    std::unique_ptr<SceneObject> copy = SceneObject::CreateDormant(original.Name());
    copy->SetActive(original.ActiveSelf());
    copy->SetLayer(original.Layer());
    copy->SetTag(original.Tag());
    copies.Add(original.Handle(), copy.get());
    auto components = original.Components();
    for (size_t i = 0; i < components.size(); ++i) {
        const Component& source = *components[i];
        Component* destination = i == 0 ? &copy->GetTransform() : copy->AddComponent(source.Type());
        if (!destination) continue;
        destination->SetEnabled(source.Enabled());
        copies.Add(source.Handle(), destination);
        pairs.emplace_back(&source, destination);
    }
    for (const auto& child : original.Children()) {
        copy->AdoptDormantChild(CopyTree(*child, copies, pairs));
    }
    return copy;
}

struct TreeSize {
    size_t objects = 0;
    size_t components = 0;
};

void Measure(const SceneObject& object, TreeSize& size) {
    ++size.objects;
    size.components += object.Components().size();
    for (const auto& child : object.Children())
        Measure(*child, size);
}

} // namespace

SceneObject& Instantiate(const SceneObject& original, Transform* parent, bool worldPositionStays) {
    // Sized up front: a copy is made often, in play, and its lists should not grow step by step.
    TreeSize size;
    Measure(original, size);
    CopyMap copies;
    copies.Reserve(size.objects + size.components);
    std::vector<std::pair<const Component*, Component*>> pairs;
    pairs.reserve(size.components);
    std::unique_ptr<SceneObject> copy = CopyTree(original, copies, pairs);
    copies.Seal();
    for (auto [source, destination] : pairs)
        CopyFields(*source, *destination);
    for (auto [source, destination] : pairs)
        RemapFields(*destination, copies);
    return World::Adopt(std::move(copy), parent, worldPositionStays ? &original.GetTransform() : nullptr);
}

SceneObject& Instantiate(const SceneObject& original, const Vector3& position, const Quaternion& rotation,
                         Transform* parent) {
    SceneObject& copy = Instantiate(original, parent, false);
    copy.GetTransform().SetPositionAndRotation(position, rotation);
    return copy;
}

Component* ReplaceDormantComponent(Component& original, const TypeInfo& subclass) {
    SceneObject& object = original.Object();
    const TypeInfo& base = original.Type();
    if (!object.IsDormant() || &subclass == &base || !subclass.IsA(base) || dynamic_cast<Transform*>(&original)) {
        Log::Error(fmt::format("{} cannot take the place of {}: only a subclass replaces a component, and only in a "
                               "template",
                               subclass.Name(), base.Name()),
                   &object);
        return nullptr;
    }
    Component* replacement = object.AddComponent(subclass);
    if (!replacement) return nullptr;
    auto& list = object.components;
    auto place = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == &original; });
    std::rotate(place, list.end() - 1, list.end());
    World::Guard(*replacement, [&] { replacement->OnAuthored(); });
    replacement->SetEnabled(original.Enabled());
    CopyFields(original, *replacement);

    CopyMap renamed;
    renamed.Add(original.Handle(), replacement);
    renamed.Seal();
    SceneObject* root = &object;
    while (root->Parent())
        root = root->Parent();
    RemapTree(*root, renamed);
    DestroyImmediate(original);
    return replacement;
}

} // namespace engine
