#include "foundation/reflection/system_util.h"

#include <filesystem>
#include <thread>

#include "engine/core/run.h"
#include "foundation/text/utf8.h"

namespace octolane::SystemUtil {

bool IsMainThread() { return std::this_thread::get_id() == engine::Run::MainThread(); }

const engine::TypeInfo* FindType(std::string_view typeName, bool) { return engine::TypeRegistry::Find(typeName); }

std::vector<std::string> SubClassNames(const std::vector<const engine::TypeInfo*>& types) {
    std::vector<std::string> names;
    for (const engine::TypeInfo* type : types) {
        const std::string& name = type->Name();
        size_t scope = name.rfind("::");
        names.push_back(scope == std::string::npos ? name : name.substr(scope + 2));
    }
    return names;
}

namespace {

struct Uri {
    std::string scheme;
    std::string authority;
    std::string path;
};

Uri ParseUri(std::string_view text) {
    size_t schemeEnd = text.find("://");
    if (schemeEnd == std::string_view::npos) {
        if (!std::filesystem::path(text).is_absolute())
            throw std::invalid_argument("Invalid URI: the format of the URI could not be determined.");
        return {"file", "", std::string(text)};
    }
    std::string_view rest = text.substr(schemeEnd + 3);
    size_t pathStart = rest.find('/');
    return {Utf8::ToLower(text.substr(0, schemeEnd)), std::string(rest.substr(0, pathStart)),
            pathStart == std::string_view::npos ? "/" : std::string(rest.substr(pathStart))};
}

} // namespace

std::string MakeRelativePath(std::string_view fromPath, std::string_view toPath) {
    if (fromPath.empty()) throw std::invalid_argument("fromPath");
    if (toPath.empty()) throw std::invalid_argument("toPath");
    Uri from = ParseUri(fromPath);
    Uri to = ParseUri(toPath);
    if (from.scheme != to.scheme || from.authority != to.authority) return std::string(toPath);
    // The base's last segment is a file unless the base ends with a separator.
    std::filesystem::path baseDirectory = std::filesystem::path(from.path.substr(0, from.path.rfind('/') + 1));
    std::string relative = std::filesystem::path(to.path).lexically_relative(baseDirectory).generic_string();
    if (from.scheme == "file") return std::filesystem::path(relative).make_preferred().string();
    return relative;
}

} // namespace octolane::SystemUtil
