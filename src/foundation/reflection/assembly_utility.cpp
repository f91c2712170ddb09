#include "foundation/reflection/assembly_utility.h"

#include "engine/core/reflection.h"

namespace octolane {

REFLECT(AssemblyUtility, engine::Component) {}

bool AssemblyUtility::TryFindAssembly(std::string_view name, Assembly& result) {
    if (name != ProgramModule) {
        result = {};
        return false;
    }
    result = {std::string(ProgramModule)};
    return true;
}

} // namespace octolane
