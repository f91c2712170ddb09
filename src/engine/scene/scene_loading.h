#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Scene;
class SceneObject;

/// Where scenes come from: content files, or scenes that code builds.
class SceneSource {
public:
    virtual ~SceneSource() = default;
    virtual bool Has(std::string_view name) const = 0;
    /// Builds the scene's objects dormant, or reports what is wrong and gives nothing.
    virtual std::optional<std::vector<std::unique_ptr<SceneObject>>> Build(std::string_view name) const = 0;
};

/// The engine's handle on one asynchronous load or unload.
class SceneOperation {
public:
    /// 0 to 1; a load whose activation is held stops at 0.9.
    float Progress() const { return progress; }
    bool IsDone() const { return done; }
    void SetAllowActivation(bool allow) { allowActivation = allow; }
    /// The scene that was loaded; nullptr until the load is done and for unloads.
    Scene* LoadedScene() const { return scene; }

private:
    friend class SceneLoading;

    std::string name;
    float progress = 0;
    bool done = false;
    bool allowActivation = true;
    bool unload = false;
    int sceneHandle = 0;
    Scene* scene = nullptr;
    std::vector<std::unique_ptr<SceneObject>> built;
    bool isBuilt = false;
};

/// Loads and unloads scenes beside the loaded ones, over several frames.
class SceneLoading {
public:
    static void AddSource(std::shared_ptr<SceneSource> source);
    /// A scene that code builds: the function fills the dormant roots.
    static void Register(std::string_view name, std::function<void(std::vector<std::unique_ptr<SceneObject>>&)> build);

    static bool Exists(std::string_view name);

    /// Starts an additive load; nullptr, with an error, for an unknown name.
    static std::shared_ptr<SceneOperation> LoadAsync(std::string_view name);
    /// Starts unloading a loaded scene; nullptr when no scene of that name is loaded.
    static std::shared_ptr<SceneOperation> UnloadAsync(std::string_view name);
    static std::shared_ptr<SceneOperation> UnloadAsync(Scene& scene);
    /// Replaces every loaded scene by this one at the end of the frame.
    static std::shared_ptr<SceneOperation> Load(std::string_view name);
    /// Loads a scene at once, additively; nullptr for an unknown name.
    static Scene* LoadNow(std::string_view name);

    /// Moves loads and unloads on; the loop calls it once a frame.
    static void Advance();
    /// Carries out a replacing load; the loop calls it at the end of the frame.
    static void EndOfFrame();
};

} // namespace engine
