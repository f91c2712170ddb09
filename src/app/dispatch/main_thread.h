#pragma once

#include <functional>

#include "app/singletons/scene_singleton.h"
#include "engine/core/routine.h"

namespace octolane {

/// Hands work from any thread to the main thread: actions queue under a lock and run at the next frame, in the
/// order in which they were queued.
class MainThread : public SceneSingleton<MainThread> {
public:
    using Action = std::function<void()>;

    /// Whether the calling thread is the main thread; asking before a MainThread has woken is misuse, and throws.
    static bool IsMainThread();
    /// Runs the action at once on the main thread, else queues it for the next frame.
    static void SafeInvoke(Action action);
    static void Invoke(Action action);
    /// Queues the start of the routine on the MainThread component.
    static void Invoke(engine::Routine routine);

    void OnWake() override;
    void OnDestroy() override;
    void OnFrame() override;
};

} // namespace octolane
