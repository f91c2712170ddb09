#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

namespace octolane {

/// Writes whole files off the main thread, one request at a time in the order asked, each atomically. A failed write
/// loses that write only. Finishing, or destroying the writer, waits for every queued write.
class DataFileWriter {
public:
    DataFileWriter() = default;
    DataFileWriter(const DataFileWriter&) = delete;
    DataFileWriter& operator=(const DataFileWriter&) = delete;
    ~DataFileWriter() { Finish(); }

    void Write(std::filesystem::path path, std::string text);
    /// Returns once every write asked for so far is done; the writer takes requests again afterwards.
    void Finish();

private:
    void Work();

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::pair<std::filesystem::path, std::string>> queue;
    bool stopping = false;
    std::thread worker;
};

} // namespace octolane
