#pragma once

#include "engine/scene/component.h"
#include "engine/tweening/tween_handle.h"
#include "foundation/maths/tween_utils.h"
#include "tween/fades/fade_types.h"

namespace octolane {

/// Fades of one component: a canvas group, a UI image or a 3D text.
namespace ComponentFadeExtensions {

/// Fades to the alpha, then applies the end action to the component's object. An object inactive in the hierarchy,
/// or no duration, gives the shared empty tween and changes nothing.
engine::TweenHandle FadeOut(engine::Component& component, float duration, EndAction action = EndAction::Inactive,
                            float alpha = 0.0f, float delay = 0.0f, EaseType ease = EaseType::Linear);
/// An alpha tween of a canvas group, an image or a 3D text; throws "Type not supported yet" for anything else.
engine::TweenHandle CreateAlphaTween(engine::Component* component, float duration, float alpha);
void OnCompleted(engine::Component& component, EndAction action);

} // namespace ComponentFadeExtensions

/// Marks a component whose own object carries a canvas group that fades it.
class IFadeableCanvasGroup {
public:
    virtual ~IFadeableCanvasGroup() = default;
};

/// Quick fades of a marked component's canvas group, in real time, so that they also run while the game is paused.
namespace FadeableExtensions {

inline constexpr float FadeSeconds = 0.25f;

void FadeIn(IFadeableCanvasGroup& fadeable);
/// Nothing when the component's object is itself inactive; deactivates it at the end.
void FadeOut(IFadeableCanvasGroup& fadeable);

} // namespace FadeableExtensions
} // namespace octolane
