/*
 * Classes the screen by the reference ratio nearest to its width divided by its height, and keeps
 * the answer for the run. The first class found stands: later calls to either overload return it
 * whatever size they pass.
 */
#include "app/utilities/screen_util.h"

#include <array>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/run.h"
#include "engine/render/window/window.h"

namespace octolane {
namespace {

constexpr std::array<float, 3> _ratios{0.462f, 0.562f, 0.666f};

struct Cache {
    ScreenSizeSetting screenSize = ScreenSizeSetting::Unknown;
};
engine::RunLocal<Cache> cache;

} // namespace

// On a tie the earlier candidate stays, since only a strictly smaller distance replaces it; an
// empty collection gives 0.
float ScreenUtil::ClosestRatio(std::span<const float> collection, float target) {
    float best = collection.empty() ? 0 : collection.front();
    for (float candidate : collection)
        if (std::abs(candidate - target) < std::abs(best - target)) best = candidate;
    return best;
}

ScreenSizeSetting ScreenUtil::ScreenSize() { return ScreenSize(engine::Screen::Width(), engine::Screen::Height()); }

ScreenSizeSetting ScreenUtil::ScreenSize(int width, int height) {
    ScreenSizeSetting& known = cache->screenSize;
    if (known != ScreenSizeSetting::Unknown) return known;
    // A screen of 1080 by 1920 gives 0.5625, which is nearest to 0.562 and so Medium.
    float closest = ClosestRatio(_ratios, static_cast<float>(width) / static_cast<float>(height));
    // Exact float comparison works here because ClosestRatio returns one of the elements
    // unchanged.
    if (closest == _ratios[0])
        known = ScreenSizeSetting::Tall;
    else if (closest == _ratios[1])
        known = ScreenSizeSetting::Medium;
    else if (closest == _ratios[2])
        known = ScreenSizeSetting::Short;
    else
        engine::Log::Info("Unknown Error setting Screen Size Value");
    return known;
}

} // namespace octolane
