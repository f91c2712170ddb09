#include "engine/platform/system_info.h"

#include <cctype>
#include <optional>

#include <sys/utsname.h>
#include <unistd.h>

#include <fmt/format.h>

#include "engine/platform/file_saving.h"

namespace engine::SystemInfo {
namespace {

constexpr const char* ProductNameFile = "/sys/devices/virtual/dmi/id/product_name";
constexpr const char* UnknownModel = "PC";
constexpr int64_t BytesPerMiB = 1024 * 1024;

std::string Trimmed(std::string text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.pop_back();
    size_t start = 0;
    while (start < text.size() && std::isspace(static_cast<unsigned char>(text[start])))
        ++start;
    return text.substr(start);
}

} // namespace

std::string OperatingSystem() {
    utsname names{};
    if (::uname(&names) != 0) return "Linux";
    return fmt::format("{} {} {}", names.sysname, names.release, names.machine);
}

std::string DeviceModel() {
    std::optional<std::string> product = ReadWholeFile(ProductNameFile);
    std::string model = product ? Trimmed(*product) : std::string();
    return model.empty() ? UnknownModel : model;
}

int ProcessorCount() {
    long count = ::sysconf(_SC_NPROCESSORS_ONLN);
    return count > 0 ? static_cast<int>(count) : 1;
}

int64_t SystemMemoryMiB() {
    long pages = ::sysconf(_SC_PHYS_PAGES);
    long pageSize = ::sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0) return 0;
    return static_cast<int64_t>(pages) * pageSize / BytesPerMiB;
}

} // namespace engine::SystemInfo
