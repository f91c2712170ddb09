#include "engine/scene/instantiate.h"

#include <algorithm>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/run.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

struct CopyEntry {
    ObjectHandle original;
    EngineObject* copy;
};

/// The room of the last copy's map, lent to the next, so that spawning in play allocates no map.
RunLocal<std::vector<CopyEntry>> spareEntries;

// What each original became, sorted by the original's handle once the copy is made.
class CopyMap {
public:
    CopyMap() : entries(std::move(*spareEntries)) { entries.clear(); }
    ~CopyMap() {
        entries.clear();
        *spareEntries = std::move(entries);
    }
    CopyMap(const CopyMap&) = delete;
    CopyMap& operator=(const CopyMap&) = delete;

    void Reserve(size_t count) { entries.reserve(count); }
    void Add(ObjectHandle original, EngineObject* copy) { entries.push_back({original, copy}); }
    void Seal() { std::sort(entries.begin(), entries.end(), Before); }
    EngineObject* Find(ObjectHandle original) const {
        auto found = std::lower_bound(entries.begin(), entries.end(), CopyEntry{original, nullptr}, Before);
        return found != entries.end() && found->original == original ? found->copy : nullptr;
    }

private:
    static bool Before(const CopyEntry& a, const CopyEntry& b) {
        return a.original.slot != b.original.slot ? a.original.slot < b.original.slot
                                                  : a.original.generation < b.original.generation;
    }
    std::vector<CopyEntry> entries;
};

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

void CopyValue(const TypeInfo& type, void* destination, const void* source) {
    if (type.Kind() == TypeKind::Struct && !type.OwnFields().empty() && !type.Base()) {
        for (const FieldInfo* field : type.Fields())
            CopyValue(field->Type(), field->Address(destination), field->Address(source));
        return;
    }
    type.Copy(destination, source);
}

// Field by field, for a copy between a class and its subclass, whose parts lie at different places.
void CopyFields(const Component& source, Component& destination) {
    OwnerPart from(const_cast<Component&>(source));
    OwnerPart to(destination);
    for (const FieldInfo* field : source.Type().Fields()) {
        const TypeInfo& type = field->Type();
        if (type.Kind() == TypeKind::Class) continue;
        CopyValue(type, to.Of(*field), from.Of(*field));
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

// Copies the tree and the values of its components; true when some component holds references, which then need
// remapping.
std::unique_ptr<SceneObject> CopyTree(const SceneObject& original, bool& holdsReferences) {
    std::unique_ptr<SceneObject> copy = SceneObject::CreateDormantNamedAs(original);
    copy->SetActive(original.ActiveSelf());
    copy->SetLayer(original.Layer());
    if (original.Tag() != copy->Tag()) copy->SetTag(original.Tag()); // most keep the default, and copying costs
    auto components = original.Components();
    for (size_t i = 0; i < components.size(); ++i) {
        const Component& source = *components[i];
        Component* destination = i == 0 ? &copy->GetTransform() : copy->AddComponent(source.Type());
        if (!destination) continue;
        destination->SetEnabled(source.Enabled());
        source.Type().CopyFieldValues(source, *destination);
        holdsReferences = holdsReferences || source.Type().HoldsReferences();
    }
    copy->ReserveChildren(original.Children().size());
    for (const auto& child : original.Children())
        copy->AdoptDormantChild(CopyTree(*child, holdsReferences));
    return copy;
}

// Calls visit(source, copy) for the objects and for the components of the two trees that match. A copy lacks only
// the components whose class could not be made, and then lacks every one of that class.
template <class F>
void ForEachMatch(const SceneObject& original, SceneObject& copy, F&& visit) {
    visit(static_cast<const EngineObject&>(original), static_cast<EngineObject&>(copy));
    auto sources = original.Components();
    auto copies = copy.Components();
    for (size_t i = 0, j = 0; i < sources.size() && j < copies.size(); ++i) {
        if (&copies[j]->Type() != &sources[i]->Type()) continue;
        visit(static_cast<const EngineObject&>(*sources[i]), static_cast<EngineObject&>(*copies[j++]));
    }
    for (size_t i = 0; i < original.Children().size(); ++i)
        ForEachMatch(*original.Children()[i], *copy.Children()[i], visit);
}

size_t CountObjects(const SceneObject& object) {
    size_t count = 1 + object.Components().size();
    for (const auto& child : object.Children())
        count += CountObjects(*child);
    return count;
}

void RemapReferences(const SceneObject& original, SceneObject& copy) {
    CopyMap copies;
    copies.Reserve(CountObjects(original));
    ForEachMatch(original, copy,
                 [&](const EngineObject& source, EngineObject& made) { copies.Add(source.Handle(), &made); });
    copies.Seal();
    ForEachMatch(original, copy, [&](const EngineObject&, EngineObject& made) {
        auto* component = dynamic_cast<Component*>(&made);
        if (!component || !component->Type().HoldsReferences()) return;
        OwnerPart part(*component);
        for (const FieldInfo* field : component->Type().Fields())
            if (field->Type().Kind() != TypeKind::Class && field->Type().HoldsReferences())
                Remap(field->Type(), part.Of(*field), copies);
    });
}

} // namespace

SceneObject& Instantiate(const SceneObject& original, Transform* parent, bool worldPositionStays) {
    bool holdsReferences = false;
    std::unique_ptr<SceneObject> copy = CopyTree(original, holdsReferences);
    if (holdsReferences) RemapReferences(original, *copy);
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
