#pragma once

namespace engine {

class AnimationClip;
class SceneObject;
enum class WrapMode;

/// Calls a clip's events on the components of the object that plays it.
namespace ClipEvents {

/// Calls, in time order, every event that the playing time passes going from `from` to `to` (seconds from the start
/// of play, not wrapped): those after `from` up to and including `to`, and those at `from` itself when `includeFrom`.
/// A clip played looping repeats its events every cycle, so none is skipped however far one call goes.
void Fire(const AnimationClip& clip, WrapMode wrapMode, SceneObject& receiver, double from, double to,
          bool includeFrom);

} // namespace ClipEvents
} // namespace engine
