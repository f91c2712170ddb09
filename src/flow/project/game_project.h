#pragma once

#include <string>
#include <string_view>

#include "engine/content/asset.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace octolane {

/// Base of the data assets that describe one built game.
class GameProjectModule : public engine::Asset {};

/// The built game's title and the prefix of every preference key it stores, read from its "Game Project" asset.
class GameProject : public GameProjectModule {
public:
    static constexpr const char* AssetName = "Game Project";

    /// Loaded on first use; a failed load is tried again at the next call. Nullptr when the build has none.
    static GameProject* Current();
    /// The game's key for `key`: its prefix, a point unless the key begins with one, then the key.
    static std::string GetPreferencePath(std::string_view key);

    std::string gameTitle;      ///< Shown to the player.
    std::string preferencePath; ///< Prefix of the game's preference keys: the game's folder name.
};

/// Shows the current game's title in the screen text on its own object.
class GameProjectTitleText : public engine::Component {
public:
    void OnStart() override;
};

} // namespace octolane
