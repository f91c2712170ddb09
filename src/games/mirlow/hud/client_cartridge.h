#pragma once

#include <string_view>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/render/resources/sprite.h"
#include "engine/scene/component.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/screen_text.h"

namespace octolane {

/// The speech box in which the client talks, with the client's face.
class MRW_ClientCartridge : public engine::Component {
public:
    engine::Event<> Hidden;

    engine::Ref<engine::Image> clientFace;
    engine::Ref<engine::Image> clientOutline;
    engine::Ref<engine::ScreenText> text;

    /// Has the text's font rasterise every line the client says and every word an address can hold, so that what is
    /// said in play draws at once.
    void OnAfterLoad() override;
    /// A negative duration keeps the message until Hide; otherwise it hides after that many seconds.
    void Show(std::string_view message, float duration);
    void Hide();
    void SetClientFace(engine::Sprite* sprite);

private:
    engine::Routine HideAfter(float duration);

    engine::RoutineHandle display;
};

/// Gives an image its sprite at the sprite's own size.
void SetSpriteAtNativeSize(engine::Image& image, engine::Sprite* sprite);

} // namespace octolane
