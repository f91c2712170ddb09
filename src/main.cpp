/*
 * Reads the command line into the host's options, checks it and hands control to the host, whose
 * result becomes the exit status. Nothing is started until the arguments, the game's name and the
 * size have all passed.
 */
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "engine/platform/host.h"

namespace {

constexpr int BadUsage = 2;
constexpr unsigned LargestSide = 16384; ///< Pixels: the longest side that --size accepts.

// Writes width and height only on success, so a refused text leaves the host's defaults as they
// were.
bool ParseSize(const std::string& text, int& width, int& height) {
    unsigned w = 0, h = 0;
    char rest = 0;
    // A third conversion means characters after the height.
    bool parsed = std::sscanf(text.c_str(), "%ux%u%c", &w, &h, &rest) == 2;
    // "540x960" converts two values and passes; "540x" converts one and "540x960p" three, so both
    // fail. Sides of 0 or above 16384 fail too, which also keeps the casts to int in range.
    if (!parsed || w == 0 || h == 0 || std::max(w, h) > LargestSide) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    engine::HostOptions options;
    CLI::App app{"Octolane: short casual 3D games. Plays the game NAME (mirlow by default)."};
    app.name("octolane");
    // Starts from the host's own default, so leaving out the name still passes the check against
    // the list.
    std::string game = options.game, size, data, screenshot;
    bool list = false;
    int64_t frames = -1;
    uint32_t seed = 0;
    app.add_option("name", game, "The game to play (see --list)");
    app.add_flag("--list", list, "Print the names of the games, one a line");
    auto* dataOption = app.add_option("--data", data, "The folder in which progress is kept");
    auto* seedOption = app.add_option("--seed", seed, "The seed of the random sources");
    app.add_option("--size", size, "The window's size in pixels, WxH (540x960 by default)");
    app.add_flag("--headless", options.headless, "No window: a virtual clock of 60 frames a second, as fast as it can");
    auto* framesOption =
        app.add_option("--frames", frames, "Quit cleanly after N frames")->check(CLI::NonNegativeNumber);
    app.add_option("--screenshot", screenshot, "Write a PNG of the last frame to FILE, also when headless");
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        // This handler must stay before the next one: CallForHelp is itself a ParseError and would
        // otherwise be reported as bad usage.
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        std::fprintf(stderr, "octolane: %s (see --help)\n", error.what());
        return BadUsage;
    }

    std::vector<std::string> names = engine::Host::GameNames();
    // Comes before the name is checked, so --list works even beside an unknown name.
    if (list) {
        for (const std::string& name : names)
            std::printf("%s\n", name.c_str());
        return 0;
    }
    if (std::find(names.begin(), names.end(), game) == names.end()) {
        std::fprintf(stderr, "octolane: there is no game named \"%s\" (see --list)\n", game.c_str());
        return BadUsage;
    }
    if (!size.empty() && !ParseSize(size, options.width, options.height)) {
        std::fprintf(stderr, "octolane: --size takes WxH in pixels, such as 540x960, not \"%s\"\n", size.c_str());
        return BadUsage;
    }
    options.game = game;
    // An option converts to true only when it was given. Otherwise the host's default stays, and
    // the placeholder values above, such as -1 frames, never reach it.
    if (*dataOption) options.dataFolder = data;
    if (*seedOption) options.seed = seed;
    if (*framesOption) options.frames = frames;
    options.screenshot = screenshot;
    return engine::Host::Run(options);
}
