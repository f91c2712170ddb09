/*
 * Sets, reads and tweens alpha and colour over an object and its descendants. The immediate
 * functions recurse through the children, while the tweens first collect the objects in a list and
 * make at most one tween for each. FadeIn and FadeOut build on alphaTween, adding activation and
 * start alphas or the end action. An empty handle means that nothing could fade, and FadeOut
 * depends on that to apply its action without a tween.
 */
#include "tween/fades/hierarchy_fades.h"

#include <optional>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/resources/shader.h"
#include "engine/render/scene/line_renderer.h"
#include "engine/render/scene/mesh_renderer.h"
#include "engine/render/scene/sprite_renderer.h"
#include "engine/tweening/tween_engine.h"
#include "engine/ui/layout/canvas_group.h"
#include "engine/ui/widgets/graphic.h"
#include "tween/extensions/color_tweens.h"
#include "tween/extensions/tween_handle_setters.h"
#include "tween/fades/canvas_group_extensions.h"
#include "tween/fades/drawable_alpha.h"

namespace octolane::GameObjectExtensions {
namespace {

using engine::Color;
using engine::TweenHandle;

/// Descendants depth first, then the object itself.
std::vector<engine::SceneObject*> HierarchyBottomUp(engine::SceneObject& self) {
    std::vector<engine::SceneObject*> objects = GetChilds(self, GetChildOption::FullHierarchy);
    objects.push_back(&self);
    return objects;
}

engine::TweenHandle MaterialAlphaTween(engine::Material& material, bool directionTo, float duration, float alpha) {
    if (directionTo)
        return TweenExtensions::alphaTo(material, duration, alpha,
                                        engine::Shader::PropertyToId(TweenExtensions::MainColorName),
                                        TweenExtensions::MainColorName);
    return TweenExtensions::alphaFrom(material, duration, alpha);
}

/// The tween of the object's first drawable piece, if it has one that can fade. A material may outlive its
/// renderer's object, so its tween is made to end with that object.
std::optional<TweenHandle> PieceAlphaTween(engine::SceneObject& object, bool directionTo, float duration, float alpha) {
    // The order of these tests decides which piece stands for an object that has several. SetAlpha
    // tests sprite, mesh, group and graphic in the same order, so a start alpha set there lands on
    // the piece that is tweened here.
    if (auto* sprite = object.GetComponent<engine::SpriteRenderer>())
        return directionTo ? DrawableAlpha::SpriteAlphaTo(*sprite, duration, alpha)
                           : DrawableAlpha::SpriteAlphaFrom(*sprite, duration, alpha);
    if (auto* mesh = object.GetComponent<engine::MeshRenderer>()) {
        if (engine::Material* material = mesh->GetMaterial())
            return MaterialAlphaTween(*material, directionTo, duration, alpha).SetOwner(object);
        // A mesh renderer without a material ends the search, so a graphic on the same object is
        // not tried.
        return std::nullopt;
    }
    if (auto* group = object.GetComponent<engine::CanvasGroup>())
        return directionTo ? CanvasGroupExtensions::alphaTo(*group, duration, alpha)
                           : CanvasGroupExtensions::alphaFrom(*group, duration, alpha);
    if (auto* graphic = object.GetComponent<engine::Graphic>())
        return directionTo ? TweenExtensions::alphaTo(*graphic, duration, alpha)
                           : TweenExtensions::alphaFrom(*graphic, duration, alpha);
    if (auto* line = object.GetComponent<engine::LineRenderer>())
        if (engine::Material* material = line->GetMaterial())
            return MaterialAlphaTween(*material, directionTo, duration, alpha).SetOwner(object);
    return std::nullopt;
}

} // namespace

// The alpha replaces the present one and is not multiplied with it: children at 0.2 and 0.8 both
// end at 0.5 when 0.5 is given.
void SetAlpha(engine::SceneObject& self, float alpha, bool recursiveOnChildren) {
    if (auto* sprite = self.GetComponent<engine::SpriteRenderer>()) {
        sprite->SetColor(DrawableAlpha::WithAlpha(sprite->GetColor(), alpha));
    } else if (auto* mesh = self.GetComponent<engine::MeshRenderer>()) {
        if (engine::Material* material = mesh->GetMaterial()) DrawableAlpha::SetMaterialAlpha(*material, alpha);
    } else if (auto* group = self.GetComponent<engine::CanvasGroup>()) {
        group->SetAlpha(alpha);
        // Leaves the descendants' own alphas alone, since the group covers them. Going on would
        // overwrite each of them with the group's value.
        return;
    } else if (auto* graphic = self.GetComponent<engine::Graphic>()) {
        graphic->SetColor(DrawableAlpha::WithAlpha(graphic->GetColor(), alpha));
    }
    if (!recursiveOnChildren) return;
    for (engine::SceneObject* child : GetChilds(self))
        SetAlpha(*child, alpha, true);
}

// Makes the piece tweens first and wraps them only when there are several. With three pieces, the
// first tween is held in first, the second creates the flow and brings the first along, and the
// third is added to it. With a single piece the flow is never made and the caller gets the tween
// itself.
engine::TweenHandle alphaTween(engine::SceneObject& self, bool directionTo, float duration, float endValue,
                               EaseType easeType, float delay) {
    std::vector<engine::SceneObject*> objects;
    // Only a group on the root shortens the list; for a root without one, every descendant is
    // looked at.
    if (self.GetComponent<engine::CanvasGroup>())
        objects.push_back(&self);
    else
        objects = HierarchyBottomUp(self);

    std::optional<TweenHandle> first;
    std::optional<engine::TweenFlow> flow;
    for (engine::SceneObject* object : objects) {
        std::optional<TweenHandle> tween = PieceAlphaTween(*object, directionTo, duration, endValue);
        if (!tween) continue;
        // The ease belongs to the single tweens, whereas the delay is set once, on whichever
        // handle is returned.
        tween->SetEase(easeType);
        if (!first) {
            first = tween;
            continue;
        }
        if (!flow) {
            flow.emplace();
            flow->Add(0, *first);
        }
        // Every tween sits at time 0 of the flow, so all pieces fade side by side.
        flow->Add(0, *tween);
    }
    if (flow) {
        // The flow spans many objects, so it is tied to the root, and it has to be registered with
        // the engine before it is handed out.
        flow->SetDelay(delay).SetOwner(self);
        engine::TweenEngine::Register(*flow);
        return *flow;
    }
    if (first) return first->SetDelay(delay);
    return {};
}

engine::TweenHandle alphaTo(engine::SceneObject& self, float duration, float endValue, EaseType easeType, float delay) {
    return alphaTween(self, true, duration, endValue, easeType, delay);
}

engine::TweenHandle alphaFrom(engine::SceneObject& self, float duration, float endValue, EaseType easeType,
                              float delay) {
    return alphaTween(self, false, duration, endValue, easeType, delay);
}

// For a sprite at alpha 0.6, the defaults fade from 0 to 1, fadeFromCurrentAlpha goes from 0.6 to
// 1, and fadeToCurrentAlpha goes from 0 to 0.6, ignoring the alpha argument. A duration of 0 is
// reported but still carried out.
engine::TweenHandle FadeIn(engine::SceneObject& self, float duration, float alpha, float delay, EaseType ease,
                           bool fadeFromCurrentAlpha, bool fadeToCurrentAlpha) {
    if (duration == 0) engine::Log::Warning("Invalid parameter duration on FadeIn call", &self);
    if (fadeToCurrentAlpha && fadeFromCurrentAlpha)
        engine::Log::Warning("Invalid parameters combination fadeToCurrentAlpha, fadeFromCurrentAlpha on FadeIn call",
                             &self);
    self.SetActive(true);
    // Tested first, so it wins when both flags are set. It must also return before the alphas are
    // set to 0, because the present alphas are the values this fade ends on.
    if (fadeToCurrentAlpha) return alphaFrom(self, duration, 0.0f, ease, delay);
    if (!fadeFromCurrentAlpha) SetAlpha(self, 0.0f, true);
    return alphaTo(self, duration, alpha, ease, delay);
}

engine::TweenHandle FadeOut(engine::SceneObject& self, float duration, FadeOutEndAction action, float alpha,
                            float delay, EaseType ease) {
    engine::TweenHandle tween = alphaTo(self, duration, alpha, ease, delay);
    // An empty handle has no completion to wait for, so the action comes now, whatever the
    // duration and delay: with a delay of 2 seconds the object is still deactivated within this
    // call.
    if (tween.IsEmpty()) {
        ApplyEndAction(self, action);
        return tween;
    }
    if (action != FadeOutEndAction::None) {
        // The callback keeps a reference and tests it, because the object may be destroyed by
        // other code before the fade completes.
        engine::Ref<engine::SceneObject> faded = self;
        tween.SetOnComplete([faded, action](const engine::TweenHandle&) {
            if (faded) ApplyEndAction(*faded, action);
        });
    }
    return tween;
}

engine::TweenHandle FadeOutInactive(engine::SceneObject& self, float duration, float alpha, float delay,
                                    EaseType ease) {
    return FadeOut(self, duration, FadeOutEndAction::Inactive, alpha, delay, ease);
}

void SetColor(engine::SceneObject& self, Color color, bool keepAlpha, bool recursiveOnChildren) {
    // Takes the alpha from each piece separately: red (1, 0, 0, 1) with keepAlpha gives (1, 0, 0,
    // 0.3) on a piece at 0.3 and (1, 0, 0, 1) on an opaque one.
    auto shown = [&](Color present) { return keepAlpha ? DrawableAlpha::WithAlpha(color, present.a) : color; };
    if (auto* sprite = self.GetComponent<engine::SpriteRenderer>()) {
        sprite->SetColor(shown(sprite->GetColor()));
    } else if (auto* mesh = self.GetComponent<engine::MeshRenderer>(); mesh && mesh->GetMaterial()) {
        engine::Material& material = *mesh->GetMaterial();
        TweenExtensions::SetColor(material, shown(TweenExtensions::GetColor(material)));
    } else if (auto* graphic = self.GetComponent<engine::Graphic>()) {
        graphic->SetColor(shown(graphic->GetColor()));
    }
    if (!recursiveOnChildren) return;
    for (engine::SceneObject* child : GetChilds(self))
        SetColor(*child, color, keepAlpha, true);
}

// The object itself comes before its children, and the first hit ends the search. The color
// argument is written only on success, so a caller's preset value survives a false result.
bool GetColor(const engine::SceneObject& self, Color& color, bool recursiveOnChildren) {
    if (auto* sprite = self.GetComponent<engine::SpriteRenderer>()) {
        color = sprite->GetColor();
        return true;
    }
    // Reading goes through SharedMaterial, while the functions that change a colour use
    // GetMaterial.
    if (auto* mesh = self.GetComponent<engine::MeshRenderer>(); mesh && mesh->SharedMaterial()) {
        color = TweenExtensions::GetColor(*mesh->SharedMaterial());
        return true;
    }
    if (auto* graphic = self.GetComponent<engine::Graphic>()) {
        color = graphic->GetColor();
        return true;
    }
    if (!recursiveOnChildren) return false;
    for (engine::SceneObject* child : GetChilds(self))
        if (GetColor(*child, color, true)) return true;
    return false;
}

// The given colour is the end value with its alpha included, so pieces of differing alpha all end
// on the same one.
engine::TweenFlow colorTo(engine::SceneObject& self, float duration, Color color, EaseType easeType) {
    engine::TweenFlow flow;
    for (engine::SceneObject* object : HierarchyBottomUp(self)) {
        std::optional<TweenHandle> tween;
        if (auto* sprite = object->GetComponent<engine::SpriteRenderer>())
            tween = DrawableAlpha::SpriteColorTo(*sprite, duration, color);
        else if (auto* mesh = object->GetComponent<engine::MeshRenderer>(); mesh && mesh->GetMaterial())
            tween = TweenExtensions::colorTo(*mesh->GetMaterial(), duration, color).SetOwner(*object);
        else if (auto* graphic = object->GetComponent<engine::Graphic>())
            tween = TweenExtensions::colorTo(*graphic, duration, color);
        // Objects with none of these pieces add nothing; a canvas group or a line renderer alone
        // does not count here.
        if (tween) flow.Add(0, tween->SetEase(easeType));
    }
    // Ties the whole flow to the root, while the material tweens inside are each owned by their
    // own object.
    flow.SetOwner(self);
    return TweenExtensions::start(flow);
}

} // namespace octolane::GameObjectExtensions
