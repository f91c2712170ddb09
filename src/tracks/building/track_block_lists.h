#pragma once

#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "engine/scene/scene_object.h"

namespace octolane {

/// A data asset listing block templates for blocks that draw their content at build time.
class AbstractTrackBlockPrefabList : public engine::Asset {
public:
    virtual int Count() const = 0;
    /// The template's root, or nullptr.
    virtual const engine::SceneObject* GetElementAt(int index) const = 0;
};

/// Block templates named by their resource paths; each template's root carries a TrackBlock.
class TrackBlockList : public AbstractTrackBlockPrefabList {
public:
    int Count() const override { return static_cast<int>(prefabResourcePathnames.size()); }
    const engine::SceneObject* GetElementAt(int index) const override;

    std::vector<std::string> prefabResourcePathnames;
};

/// One shuffle bag for each template list, shared by every user of the list for the whole run, so that each template
/// of a list is used once before any is used twice.
namespace RandomizedPrefabLists {

const engine::SceneObject* GetRandomBlockPrefab(AbstractTrackBlockPrefabList& list);
/// The list's bag of indices still to draw; a new bag is shuffled when there is none.
std::vector<int>& GetOrCreateRandomizedList(AbstractTrackBlockPrefabList& list);
void DeleteRandomizedList(AbstractTrackBlockPrefabList& list);

} // namespace RandomizedPrefabLists
} // namespace octolane
