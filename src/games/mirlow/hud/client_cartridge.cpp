/*
 * Shows one client message at a time, either for a number of seconds or until told to hide. Show
 * cancels the countdown of the message before it, and both the end of a countdown and a direct
 * call go through Hide, which raises Hidden.
 */
#include "games/mirlow/hud/client_cartridge.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/layout/rect_transform.h"
#include "games/mirlow/fare/game_state_machine.h"
#include "games/mirlow/names/address_generator.h"

namespace octolane {

void MRW_ClientCartridge::OnAfterLoad() {
    if (!text) return;
    // The sentence and name arrays differ in length and therefore in type, which a generic lambda
    // accepts.
    auto requestAll = [this](const auto& words) {
        for (const char* word : words)
            text->RequestGlyphs(word);
    };
    requestAll(MRW_GameStateMachine::IntroductionSentences);
    requestAll(MRW_GameStateMachine::TakeMeToSentences);
    requestAll(MRW_GameStateMachine::DestinationAddressSentences);
    requestAll(MRW_GameStateMachine::ConclusionSentences);
    requestAll(AddressGenerator::streetNames);
    requestAll(AddressGenerator::roadKindNames);
    text->RequestGlyphs(MRW_GameStateMachine::PickupAddressSentence);
}

void MRW_ClientCartridge::Show(std::string_view message, float duration) {
    Object().SetActive(true);
    StopRoutine(display);
    if (text) text->SetText(message);
    // Zero still starts a countdown, one of no length, while -1 starts none.
    if (duration >= 0) display = StartRoutine(HideAfter(duration));
}

void MRW_ClientCartridge::Hide() {
    Hidden.Raise();
    Object().SetActive(false);
    StopRoutine(display);
}

void MRW_ClientCartridge::SetClientFace(engine::Sprite* sprite) {
    if (clientFace) SetSpriteAtNativeSize(*clientFace, sprite);
    if (clientOutline) SetSpriteAtNativeSize(*clientOutline, sprite);
}

engine::Routine MRW_ClientCartridge::HideAfter(float duration) {
    co_await engine::Seconds(duration);
    // Cleared first because Hide stops whatever display holds, which would otherwise be this very
    // routine while it runs.
    display = {};
    Hide();
}

void SetSpriteAtNativeSize(engine::Image& image, engine::Sprite* sprite) {
    image.SetSprite(sprite);
    // Without a sprite there is no size to copy, so the rectangle keeps its former one.
    if (!sprite) return;
    if (auto* rect = image.Object().GetComponent<engine::RectTransform>()) {
        engine::Rect pixels = sprite->GetRect();
        rect->SetSizeDelta({pixels.width, pixels.height});
    }
}

REFLECT(MRW_ClientCartridge, engine::Component) { FIELDS(clientFace, clientOutline, text); }

} // namespace octolane
