#pragma once

namespace engine {

class Component;

/// What the frame's animation stage advances: the animators, clip players and particle systems that are enabled,
/// after the frame's routines, in the order in which they were enabled.
class AnimationStage {
public:
    /// Implemented by the components that the stage advances.
    class Member {
    public:
        virtual ~Member() = default;
        virtual void OnAnimationStage() = 0;
    };

    static void Add(Component& member);
    static void Remove(Component& member);
};

} // namespace engine
