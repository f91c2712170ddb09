/*
 * Finds transforms by dotted path across loaded scenes, sends messages by method name to
 * components, and restarts scenes. Path searches match the first part against root objects here
 * and leave the rest to TransformExtensions. Messages look up methods through reflection and call
 * them under World::Guard, one component at a time.
 */
#include "app/scenes/scene_utility.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/scene/scene_loading.h"
#include "engine/tweening/tween_engine.h"
#include "foundation/scene/transform_search.h"

namespace octolane {
namespace {

// Calls the method on each component of the hierarchy that has it; true when any had it.
bool Deliver(engine::SceneObject& object, std::string_view message, std::span<const std::any> arguments) {
    bool received = false;
    std::vector<engine::Component*> components;
    object.GetComponentsInChildren(components, false);
    for (engine::Component* component : components) {
        const engine::MethodInfo* method = component->Type().FindMethod(message);
        // A method of the right name but with another number of parameters is passed over and does
        // not count as a receiver.
        if (!method || method->Parameters().size() != arguments.size()) continue;
        // Set before the call, so the result tells that a matching method exists, not how its call
        // went.
        received = true;
        engine::World::Guard(*component, [&] { method->Invoke(component, arguments); });
    }
    return received;
}

} // namespace

engine::Transform* SceneUtility::FindByPathInScene(const engine::Scene& scene, std::string_view path,
                                                   engine::Transform*& bestMatch) {
    bestMatch = nullptr;
    size_t dot = path.find('.');
    // For "Level.Door.Lock" the head is "Level" and "Door.Lock" is searched below that root.
    // Without a dot, substr takes the whole path, and a root of that name is itself the answer.
    std::string_view head = path.substr(0, dot);
    for (const auto& root : scene.RootObjects()) {
        // Several roots may share a name, so when the rest of the path is not found under one, the
        // loop tries the next. Roots being destroyed are skipped.
        if (root->Name() != head || root->IsDestroying()) continue;
        if (dot == std::string_view::npos) return &root->GetTransform();
        if (engine::Transform* found =
                TransformExtensions::FindByPath(root->GetTransform(), path.substr(dot + 1), bestMatch))
            return found;
    }
    return nullptr;
}

engine::Transform* SceneUtility::FindByPathInScene(const engine::Scene& scene, std::string_view path) {
    engine::Transform* bestMatch = nullptr;
    return FindByPathInScene(scene, path, bestMatch);
}

engine::Transform* SceneUtility::FindByPath(std::string_view path, engine::Transform*& bestMatch) {
    bestMatch = nullptr;
    // The first scene with a match wins, so the order of the loaded scenes decides between equal
    // paths.
    for (engine::Scene* scene : engine::World::LoadedScenes())
        if (engine::Transform* found = FindByPathInScene(*scene, path, bestMatch)) return found;
    return nullptr;
}

engine::Transform* SceneUtility::FindByPath(std::string_view path) {
    engine::Transform* bestMatch = nullptr;
    return FindByPath(path, bestMatch);
}

engine::Transform* SceneUtility::FindObjectOfTypeInScene(std::optional<std::string_view> name) {
    return FindObjectOfTypeInScene<engine::Transform>(name);
}

void SceneUtility::BroadcastMessage(engine::SceneObject& from, std::string_view message, const std::any& parameter,
                                    bool requireReceiver) {
    // An empty parameter means no arguments and reaches only methods without parameters; a value
    // reaches only methods with exactly one. The span points at the caller's parameter without
    // copying it, which holds because delivery finishes within this call.
    std::span<const std::any> arguments =
        parameter.has_value() ? std::span(&parameter, 1) : std::span<const std::any>();
    // Deliver has to stand first in this condition: with the operands swapped, nothing would be
    // sent when no receiver is required.
    if (!Deliver(from, message, arguments) && requireReceiver)
        engine::Log::Error(fmt::format("BroadcastMessage {} has no receiver!", message), &from);
}

void SceneUtility::BroadcastMessageToScene(std::string_view message, const std::any& parameter) {
    // The roots are indexed and their count read anew at each turn, because a receiver may add
    // root objects during the loop, which could invalidate iterators.
    for (engine::Scene* scene : SingletonUtil::ScenesWithKept())
        for (size_t i = 0; i < scene->RootObjects().size(); ++i) {
            engine::SceneObject& root = *scene->RootObjects()[i];
            // Passing false keeps roots without a receiver from logging an error.
            if (root.ActiveInHierarchy() && !root.IsDestroying()) BroadcastMessage(root, message, parameter, false);
        }
}

void SceneUtility::InvokeMethodOnSceneBehaviours(std::string_view method,
                                                 const std::function<bool(engine::Component&)>& predicate,
                                                 std::span<const std::any> parameters) {
    for (engine::Component* component : FindAllObjectOfTypeInScene<engine::Component>()) {
        // The predicate is asked only about components whose object is active in the hierarchy.
        if (!component->Object().ActiveInHierarchy() || !predicate(*component)) continue;
        // Unlike Deliver, this compares only the name, so the caller must pass parameters that fit
        // every method it can reach.
        if (const engine::MethodInfo* found = component->Type().FindMethod(method))
            engine::World::Guard(*component, [&] { found->Invoke(component, parameters); });
    }
}

void SceneRestartUtil::RestartScene() {
    // Tweens are killed before the load begins, and also when there is no active scene and nothing
    // is loaded.
    engine::TweenEngine::KillAll();
    if (engine::Scene* active = engine::World::ActiveScene()) LoadByName(active->Name());
}

void SceneRestartUtil::LoadByName(std::string_view sceneName) { engine::SceneLoading::Load(sceneName); }

} // namespace octolane
