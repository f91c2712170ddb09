#pragma once

#include "app/singletons/scene_singleton.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "graphics/skins/scene_skin.h"

namespace octolane {

/// Holds the scene's current skin.
class SceneSkinManager : public SceneSingleton<SceneSkinManager> {
public:
    SceneSkin* Current() const { return current.Get(); }
    void SetCurrent(SceneSkin* value);

    /// Makes the skin current, then applies it.
    void Apply(SceneSkin& levelSkin);

    /// The current skin as a T; nullptr when it is not one, with a warning when there is no skin at all.
    template <class T>
    T* CurrentAs() const {
        if (!current) {
            engine::Log::Warning("No current skin !", this);
            return nullptr;
        }
        return dynamic_cast<T*>(current.Get());
    }

private:
    REFLECT_FRIEND(SceneSkinManager);

    engine::Ref<SceneSkin> current;
};

} // namespace octolane
