#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace octolane {

/// A module of reflected types. The program is one module: every class it registers lives there.
struct Assembly {
    std::string name;
};

/// Finds modules by name; a component class with nothing of its own to do.
class AssemblyUtility : public engine::Component {
public:
    /// The name of the one module that holds the program's types.
    static constexpr std::string_view ProgramModule = "Octolane";

    static bool TryFindAssembly(std::string_view name, Assembly& result);
};

} // namespace octolane
