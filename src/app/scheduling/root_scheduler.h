#pragma once

#include "engine/core/ref.h"
#include "engine/core/run.h"
#include "engine/scene/component.h"

namespace octolane {

class PreUpdateScheduler;
class UpdateScheduler;
class FixedUpdateScheduler;
class PostUpdateScheduler;

/// The one object "(Root Scheduler)" that carries the four phase schedulers; made on first use and kept across scene
/// loads, so that every updateable component of every scene registers with the same lists.
class RootScheduler : public engine::Component {
public:
    /// The root scheduler, made (or adopted) when there is none.
    static RootScheduler& Instance();
    /// The root scheduler if there is one; never makes one.
    static RootScheduler* Existing();

    PreUpdateScheduler& GetPreUpdateScheduler() const { return *preUpdateScheduler; }
    UpdateScheduler& GetUpdateScheduler() const { return *updateScheduler; }
    FixedUpdateScheduler& GetFixedUpdateScheduler() const { return *fixedUpdateScheduler; }
    PostUpdateScheduler& GetPostUpdateScheduler() const { return *postUpdateScheduler; }

    void OnDestroy() override;

    static constexpr const char* ObjectName = "(Root Scheduler)";

private:
    /// The start hook: the root exists before the first scene's components start.
    static void InitializeAtStart();
    static const bool startHookRegistered;

    engine::Ref<PreUpdateScheduler> preUpdateScheduler;
    engine::Ref<UpdateScheduler> updateScheduler;
    engine::Ref<FixedUpdateScheduler> fixedUpdateScheduler;
    engine::Ref<PostUpdateScheduler> postUpdateScheduler;
};

} // namespace octolane
