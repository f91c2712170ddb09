#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "app/singletons/singleton.h"
#include "engine/core/ref.h"
#include "engine/text/font.h"
#include "graphics/text/font_data.h"

namespace octolane {

/// The one cache of font measures: one `FontData` a font, shared by every text of that font and measured again
/// when the font's atlas is rebuilt.
class FontDepot : public Singleton<FontDepot> {
public:
    /// Measures the font on first request; later requests give the same instance.
    std::shared_ptr<FontData> GetData(engine::Font& font);

    void OnWake() override;
    void OnDestroy() override;

private:
    void FontTextureRebuilt(engine::Font& font);

    std::vector<std::pair<engine::Ref<engine::Font>, std::shared_ptr<FontData>>> fontData;
    bool listening = false;
};

} // namespace octolane
