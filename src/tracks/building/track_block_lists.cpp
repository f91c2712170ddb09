/*
 * Hands out block templates in shuffled order. GetRandomBlockPrefab takes an index from the list's
 * bag, drops the bag once it is empty, and has the list load the template at that index. The bags
 * lie in one vector shared by all callers, so two holders that draw from the same list use up the
 * same bag.
 */
#include "tracks/building/track_block_lists.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include <fmt/format.h>

#include "engine/content/assets.h"
#include "engine/content/template.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/core/run.h"
#include "foundation/collections/list_and_array_extensions.h"
#include "tracks/building/track_block.h"

namespace octolane {

const engine::SceneObject* TrackBlockList::GetElementAt(int index) const {
    // Covers the draw from an empty list, which asks for index 0. In a list with entries, at()
    // throws std::out_of_range for an index outside it.
    if (prefabResourcePathnames.empty()) return nullptr;
    const std::string& path = prefabResourcePathnames.at(static_cast<size_t>(index));
    std::string problem;
    auto* loaded =
        dynamic_cast<engine::Template*>(engine::Assets::TryLoad(path, engine::TypeOf<engine::Template>(), problem));
    if (!loaded || !loaded->Root().GetComponent<TrackBlock>()) {
        engine::Log::Error(fmt::format(
            "The prefab at resource path '{}' can't be loaded (file doesn't exists or is not a TrackBlock)", path));
        return nullptr;
    }
    return &loaded->Root();
}

namespace RandomizedPrefabLists {
namespace {

using Bag = std::pair<engine::Ref<AbstractTrackBlockPrefabList>, std::vector<int>>;

/// In order of first use; a list is found by identity.
engine::RunLocal<std::vector<Bag>> randomizedIndices;

std::vector<Bag>::iterator Find(AbstractTrackBlockPrefabList& list) {
    return std::find_if(randomizedIndices->begin(), randomizedIndices->end(),
                        [&list](const Bag& bag) { return bag.first.Get() == &list; });
}

} // namespace

// The reference points into the shared vector, so don't keep it across a call that adds or erases
// a bag.
std::vector<int>& GetOrCreateRandomizedList(AbstractTrackBlockPrefabList& list) {
    if (auto found = Find(list); found != randomizedIndices->end()) return found->second;
    std::vector<int> indices(static_cast<size_t>(std::max(list.Count(), 0)));
    std::iota(indices.begin(), indices.end(), 0);
    auto& shuffled = randomizedIndices->emplace_back(&list, ListAndArrayExtensions::ToShuffledList(indices));
    return shuffled.second;
}

void DeleteRandomizedList(AbstractTrackBlockPrefabList& list) {
    if (auto found = Find(list); found != randomizedIndices->end()) randomizedIndices->erase(found);
}

const engine::SceneObject* GetRandomBlockPrefab(AbstractTrackBlockPrefabList& list) {
    std::vector<int>& bag = GetOrCreateRandomizedList(list);
    int index = 0;
    if (!bag.empty()) {
        index = bag.back();
        bag.pop_back();
    }
    // With three templates and a bag of {2, 0, 1}, the calls draw 1, 0 and 2; the third empties
    // and erases the bag, so the fourth shuffles a new one. The index is copied out beforehand
    // because erasing invalidates the reference.
    if (bag.empty()) DeleteRandomizedList(list);
    return list.GetElementAt(index);
}

} // namespace RandomizedPrefabLists

REFLECT(AbstractTrackBlockPrefabList, engine::Asset) {}
REFLECT(TrackBlockList, AbstractTrackBlockPrefabList) { FIELDS(prefabResourcePathnames); }

} // namespace octolane
