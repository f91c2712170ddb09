/*
 * Keeps one cached root with the phase schedulers attached to its object. The start hook calls
 * Instance, which finds or creates the root and caches it; later calls return the cached one until
 * OnDestroy clears it.
 */
#include "app/scheduling/root_scheduler.h"

#include "app/scheduling/phase_schedulers.h"
#include "app/singletons/singleton_util.h"
#include "engine/platform/application.h"

namespace octolane {
namespace {

engine::RunLocal<engine::Ref<RootScheduler>> instance;

} // namespace

// The comma expression adds the hook as a side effect of initializing the static, then yields
// true.
const bool RootScheduler::startHookRegistered =
    (engine::Application::AddStartHook(engine::StartPoint::AfterFirstSceneWoke, &RootScheduler::InitializeAtStart),
     true);

RootScheduler& RootScheduler::Instance() {
    if (RootScheduler* root = instance->Get()) return *root;
    bool alreadyExisted = false;
    RootScheduler& root = SingletonUtil::GetOrCreateInterSceneSingleton<RootScheduler>(alreadyExisted, ObjectName);
    *instance = engine::Ref<RootScheduler>(root);
    // An adopted root is returned as it is; adding the components again would give its object a
    // second set.
    if (alreadyExisted) return root;
    engine::SceneObject& object = root.Object();
    root.preUpdateScheduler = object.AddComponent<PreUpdateScheduler>();
    root.updateScheduler = object.AddComponent<UpdateScheduler>();
    root.fixedUpdateScheduler = object.AddComponent<FixedUpdateScheduler>();
    root.postUpdateScheduler = object.AddComponent<PostUpdateScheduler>();
    return root;
}

RootScheduler* RootScheduler::Existing() { return instance->Get(); }

void RootScheduler::OnDestroy() {
    // The destruction of another instance must not clear the reference to the cached one.
    if (instance->Get() == this) *instance = {};
}

void RootScheduler::InitializeAtStart() { Instance(); }

REFLECT(RootScheduler, engine::Component) {}

} // namespace octolane
