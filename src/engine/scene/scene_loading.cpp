/*
 * Queues scene loads and unloads and carries them out at fixed points of the frame. Requests only
 * create an operation and hand it back; Advance later builds, activates and unloads, and
 * EndOfFrame performs a replacing load, while LoadNow does its work within the call. Names are
 * resolved by asking the sources in order, and the objects a source builds go to World, which
 * creates the scene and brings them up. Callers follow progress through the shared operation,
 * which the queue drops once it is done.
 */
#include "engine/scene/scene_loading.h"

#include <algorithm>
#include <map>

#include "engine/core/log.h"
#include "engine/core/run.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// Reported from the moment a load's objects are built until they are activated; 1 goes with done.
constexpr float HeldProgress = 0.9f;

using Builder = std::function<void(std::vector<std::unique_ptr<SceneObject>>&)>;

class CodeScenes final : public SceneSource {
public:
    // The transparent comparator lets a string_view be looked up without making a string.
    std::map<std::string, Builder, std::less<>> builders;

    bool Has(std::string_view name) const override { return builders.find(name) != builders.end(); }

    // The name must be registered, since the lookup is dereferenced unchecked; callers come
    // through SourceOf, which has asked Has first.
    std::optional<std::vector<std::unique_ptr<SceneObject>>> Build(std::string_view name) const override {
        std::vector<std::unique_ptr<SceneObject>> roots;
        builders.find(name)->second(roots);
        return roots;
    }
};

struct Loading {
    std::shared_ptr<CodeScenes> code = std::make_shared<CodeScenes>();
    // Scenes built by code stand first, so a registered name wins over the same name in a source
    // added later.
    std::vector<std::shared_ptr<SceneSource>> sources{code};
    std::vector<std::shared_ptr<SceneOperation>> operations;
    // A single slot: a second Load before the end of the frame takes the place of the first.
    std::shared_ptr<SceneOperation> replacing;
};

RunLocal<Loading> loading;

const SceneSource* SourceOf(std::string_view name) {
    for (auto& source : loading->sources)
        if (source->Has(name)) return source.get();
    return nullptr;
}

} // namespace

void SceneLoading::AddSource(std::shared_ptr<SceneSource> source) { loading->sources.push_back(std::move(source)); }

void SceneLoading::Register(std::string_view name, Builder build) {
    // Registering a name again replaces its builder.
    loading->code->builders[std::string(name)] = std::move(build);
}

bool SceneLoading::Exists(std::string_view name) { return SourceOf(name) != nullptr; }

std::shared_ptr<SceneOperation> SceneLoading::LoadAsync(std::string_view name) {
    if (!Exists(name)) return nullptr;
    auto operation = std::make_shared<SceneOperation>();
    operation->name = name;
    loading->operations.push_back(operation);
    return operation;
}

std::shared_ptr<SceneOperation> SceneLoading::UnloadAsync(Scene& scene) {
    auto operation = std::make_shared<SceneOperation>();
    operation->name = scene.Name();
    operation->unload = true;
    // The handle is kept instead of the address, because the scene may be gone by the time Advance
    // gets to it.
    operation->sceneHandle = scene.Handle();
    loading->operations.push_back(operation);
    return operation;
}

std::shared_ptr<SceneOperation> SceneLoading::UnloadAsync(std::string_view name) {
    Scene* scene = World::FindScene(name);
    return scene ? UnloadAsync(*scene) : nullptr;
}

std::shared_ptr<SceneOperation> SceneLoading::Load(std::string_view name) {
    if (!Exists(name)) return nullptr;
    auto operation = std::make_shared<SceneOperation>();
    operation->name = name;
    loading->replacing = operation;
    return operation;
}

Scene* SceneLoading::LoadNow(std::string_view name) {
    const SceneSource* source = SourceOf(name);
    if (!source) return nullptr;
    auto built = source->Build(name);
    if (!built) return nullptr;
    Scene& scene = World::CreateScene(name);
    World::BringUp(scene, std::move(*built));
    return &scene;
}

void SceneLoading::Advance() {
    Loading& l = *loading;
    // A copy, so that operations queued while scenes are built or brought up cannot disturb the
    // loop. They stay in the list and get their turn at the next call.
    std::vector<std::shared_ptr<SceneOperation>> operations = l.operations;
    bool earlierLoadPending = false;
    for (auto& operation : operations) {
        if (operation->done) continue;
        if (operation->unload) {
            // A scene that is already gone counts as unloaded.
            if (Scene* scene = World::FindScene(operation->sceneHandle)) World::UnloadScene(*scene);
            operation->progress = 1;
            operation->done = true;
            continue;
        }
        // Building is tried once, on the first pass, even when activation is held.
        if (!operation->isBuilt) {
            operation->isBuilt = true;
            const SceneSource* source = SourceOf(operation->name);
            auto built = source ? source->Build(operation->name) : std::nullopt;
            if (!built) {
                Log::Error(fmt::format("The scene {} could not be built", operation->name));
                operation->progress = 1;
                operation->done = true;
                continue;
            }
            operation->built = std::move(*built);
            operation->progress = HeldProgress;
        }
        // Loads activate in the order in which they were asked for.
        if (!operation->allowActivation || earlierLoadPending) {
            // With A held and B queued after it, both are built and stop at 0.9; B activates only
            // after A. Unloads queued behind them are not held back.
            earlierLoadPending = true;
            continue;
        }
        Scene& scene = World::CreateScene(operation->name);
        operation->scene = &scene;
        World::BringUp(scene, std::move(operation->built));
        operation->progress = 1;
        operation->done = true;
    }
    std::erase_if(l.operations, [](const auto& operation) { return operation->done; });
}

void SceneLoading::EndOfFrame() {
    Loading& l = *loading;
    if (!l.replacing) return;
    // Emptying the slot first means that a Load requested during the work below is kept for the
    // next call.
    std::shared_ptr<SceneOperation> operation = std::move(l.replacing);
    for (Scene* scene : World::LoadedScenes())
        World::UnloadScene(*scene);
    // The old scenes are unloaded before the new one is built. If the build gives nothing, the
    // operation still ends as done, with a null scene.
    operation->scene = LoadNow(operation->name);
    if (operation->scene) World::SetActiveScene(*operation->scene);
    operation->progress = 1;
    operation->done = true;
}

} // namespace engine
