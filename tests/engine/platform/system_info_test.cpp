/*
 * Checks that the operating system's description is uname's system name, release and machine,
 * joined by single spaces.
 */
#include "engine/platform/system_info.h"

#include <gtest/gtest.h>

#include <sys/utsname.h>

namespace engine {
namespace {

TEST(SystemInfo, DescribesTheRunningSystem) {
    utsname names{};
    ASSERT_EQ(::uname(&names), 0);
    EXPECT_EQ(SystemInfo::OperatingSystem(), std::string(names.sysname) + " " + names.release + " " + names.machine);
}

} // namespace
} // namespace engine
