/*
 * Times the path from scene text to objects in two stages: ParseLevel turns a generated level into
 * a YAML document, and BuildLevel parses the same text and then builds the object tree from it.
 * Both generate the text before the loop and report throughput in bytes of that text, so their
 * rates can be compared directly.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/content/object_tree_builder.h"
#include "engine/content/yaml_node.h"
#include "engine/core/log.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

/// A prop with the kinds of fields that levels set most.
class BenchProp : public Component {
public:
    std::string label;
    int count = 0;
    Vector3 size;
    Color tint;
    std::vector<float> weights;
};
// The names listed here are the keys that LevelText writes under BenchProp, so renaming a field
// needs the same change in that text.
REFLECT(BenchProp, Component) { FIELDS(label, count, size, tint, weights); }

constexpr size_t LevelBytes = 210 * 1024;

/// A scene file of about 210 kB, written the way levels are: objects with a pose, a component and a child.
std::string LevelText() {
    std::string text;
    // The size decides the end, so the text overshoots LevelBytes by less than one block. Block 30
    // gets the position [2, 0, 30.5], a rotation of 450 % 360 = 90 and a count of 0. Doubled
    // braces print as single ones.
    for (int i = 0; text.size() < LevelBytes; ++i)
        text += fmt::format("- name: Block {}\n"
                            "  at: [{}, 0, {}.5]\n"
                            "  rotation: [0, {}, 0]\n"
                            "  components:\n"
                            "    - BenchProp: {{label: crate, count: {}, size: [1, 2, 3], tint: \"#ffcc00\", "
                            "weights: [0.25, 1, 4]}}\n"
                            "  children:\n"
                            "    - {{name: Lid, at: [0, 1, 0], components: [BenchProp: {{count: 1}}]}}\n",
                            i, i % 7, i, (i * 15) % 360, i % 5);
    return text;
}

void ParseLevel(benchmark::State& state) {
    std::string text = LevelText();
    for (auto _ : state)
        benchmark::DoNotOptimize(ParseYaml(text, "bench/Level.yaml"));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(ParseLevel)->Unit(benchmark::kMillisecond);

void BuildLevel(benchmark::State& state) {
    std::string text = LevelText();
    Log::SetEcho(false);
    for (auto _ : state) {
        // Parsing is inside the timed loop, so the cost of building alone is roughly this
        // benchmark's time less ParseLevel's.
        auto document = ParseYaml(text, "bench/Level.yaml");
        std::vector<std::unique_ptr<SceneObject>> roots = ObjectTreeBuilder(*document, {}).BuildScene();
        benchmark::DoNotOptimize(roots.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BuildLevel)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace engine
