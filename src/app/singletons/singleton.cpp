/*
 * Finds or makes the object that carries on-demand singletons, and logs requests for new ones made
 * while the application quits.
 */
#include "app/singletons/singleton.h"

#include "app/application/application_manager.h"
#include "engine/scene/world.h"

namespace octolane {

constexpr std::string_view SingletonsObjectName = "Singletons (editor only)";

engine::SceneObject& detail::SingletonsHolder() {
    for (engine::Scene* scene : SingletonUtil::ScenesWithKept())
        for (const auto& root : scene->RootObjects())
            if (root->Name() == SingletonsObjectName && root->ActiveInHierarchy() && !root->IsDestroying())
                return *root;
    return engine::SceneObject::Create(SingletonsObjectName);
}

void detail::ReportSingletonWhileQuitting(std::string_view className) {
    // This only logs: Singleton::Instance still goes on to make the component.
    if (!ApplicationManager::IsApplicationQuitting()) return;
    engine::Log::Error(
        fmt::format("Trying to instantiate a singleton of type {} while application is quitting", className));
}

} // namespace octolane
