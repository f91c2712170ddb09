#pragma once

#include "engine/math/color.h"
#include "engine/scene/scene_object.h"
#include "engine/tweening/tween_handle.h"
#include "foundation/maths/tween_utils.h"
#include "foundation/scene/game_object_extensions.h"
#include "tween/fades/fade_types.h"

namespace octolane::GameObjectExtensions {

// Alpha and colour of a whole hierarchy. Each object counts by its first drawable piece: a sprite renderer, a mesh
// renderer's own material, a canvas group, a UI graphic, and (in tweens only) a line renderer's own material. A
// canvas group on the object itself stands for everything below it.

/// A canvas group takes the alpha and ends the walk below it.
void SetAlpha(engine::SceneObject& self, float alpha, bool recursiveOnChildren = true);
/// Every piece to the value (directionTo) or from it back to its present alpha, all together after the delay: one
/// tween for one piece, a flow for several; an empty handle when nothing can be faded.
engine::TweenHandle alphaTween(engine::SceneObject& self, bool directionTo, float duration, float endValue,
                               EaseType easeType = EaseType::Linear, float delay = 0.0f);
engine::TweenHandle alphaTo(engine::SceneObject& self, float duration, float endValue,
                            EaseType easeType = EaseType::Linear, float delay = 0.0f);
engine::TweenHandle alphaFrom(engine::SceneObject& self, float duration, float endValue,
                              EaseType easeType = EaseType::Linear, float delay = 0.0f);
/// Activates the object and fades it in from 0 (or from its present alphas), or with fadeToCurrentAlpha from 0 back
/// to the alphas it has.
engine::TweenHandle FadeIn(engine::SceneObject& self, float duration, float alpha = 1.0f, float delay = 0.0f,
                           EaseType ease = EaseType::Linear, bool fadeFromCurrentAlpha = false,
                           bool fadeToCurrentAlpha = false);
/// Fades to the alpha, then applies the end action; with nothing to fade, applies it at once.
engine::TweenHandle FadeOut(engine::SceneObject& self, float duration,
                            FadeOutEndAction action = FadeOutEndAction::Inactive, float alpha = 0.0f,
                            float delay = 0.0f, EaseType ease = EaseType::Linear);
engine::TweenHandle FadeOutInactive(engine::SceneObject& self, float duration, float alpha = 0.0f, float delay = 0.0f,
                                    EaseType ease = EaseType::Linear);

/// Canvas groups neither take a colour nor stop the walk.
void SetColor(engine::SceneObject& self, engine::Color color, bool keepAlpha = false, bool recursiveOnChildren = true);
/// The colour of the first piece found, depth first with recursion; false when there is none.
bool GetColor(const engine::SceneObject& self, engine::Color& color, bool recursiveOnChildren = true);
/// A started flow of colour tweens of every piece, also when it is empty.
engine::TweenFlow colorTo(engine::SceneObject& self, float duration, engine::Color color,
                          EaseType easeType = EaseType::Linear);

} // namespace octolane::GameObjectExtensions
