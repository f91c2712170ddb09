#pragma once

namespace engine {

/// Makes the scenes of the content folders loadable by name: "Level Base" is `scenes/Level Base.yaml` in the game's
/// folder or in `common/`. Called once a run, when content is first used.
void RegisterContentScenes();

} // namespace engine
