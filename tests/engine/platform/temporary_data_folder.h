/*
 * Gives tests a throwaway data folder and a way to count logged warnings. The fixture makes the
 * folder, points DataFolder at it and begins a run, in that order, so that what the run loads
 * comes from there. TearDown goes the other way and deletes the folder last.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/run.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/preference_store.h"

namespace engine {

/// Gathers the warnings logged while it lives.
struct WarningRecorder : LogSink {
    std::vector<std::string> warnings;
    WarningRecorder() { Log::AddSink(*this); }
    ~WarningRecorder() override { Log::RemoveSink(*this); }
    void Write(const LogEntry& entry) override {
        // Builds a string of its own, so the text outlasts the log entry.
        if (entry.level == LogLevel::Warning) warnings.emplace_back(entry.message);
    }
};

/// Each test gets a new run over an empty data folder of its own, removed afterwards.
class TemporaryDataFolder : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "octolane-test-XXXXXX").string();
        // mkdtemp replaces the six X in place, so the string must be writable and holds the real
        // path afterwards.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        DataFolder::Set(folder);
        Run::Begin();
    }

    void TearDown() override {
        // Pending preferences are flushed and the run ended while the folder still exists and is
        // still the one in use.
        PreferenceStore::OnQuit();
        Run::Begin();
        DataFolder::Set({});
        // A test that stopped early may have left the folder read-only, and then its files could
        // not be removed.
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, std::filesystem::perm_options::add);
        std::filesystem::remove_all(folder);
    }

    std::vector<std::string> FileNames() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        // Directory iteration has no set order, so the names are sorted for comparison.
        std::sort(names.begin(), names.end());
        return names;
    }

    std::filesystem::path folder;
};

} // namespace engine
