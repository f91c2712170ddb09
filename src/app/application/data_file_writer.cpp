/*
 * Saves queued files on a single worker thread, which Write starts when none is running and Finish
 * joins. The queue and the stop flag are shared under one mutex.
 */
#include "app/application/data_file_writer.h"

#include "engine/platform/file_saving.h"

namespace octolane {

void DataFileWriter::Write(std::filesystem::path path, std::string text) {
    std::lock_guard lock(mutex);
    queue.emplace_back(std::move(path), std::move(text));
    if (!worker.joinable()) {
        stopping = false;
        worker = std::thread([this] { Work(); });
    }
    wake.notify_one();
}

void DataFileWriter::Finish() {
    {
        std::lock_guard lock(mutex);
        if (!worker.joinable()) return;
        stopping = true;
    }
    wake.notify_one();
    worker.join();
}

void DataFileWriter::Work() {
    std::unique_lock lock(mutex);
    for (;;) {
        wake.wait(lock, [this] { return stopping || !queue.empty(); });
        // Tests the queue and not the flag, so a stop request still lets the remaining files be
        // written.
        if (queue.empty()) return;
        auto [path, text] = std::move(queue.front());
        queue.pop_front();
        // Released during the save so that Write does not wait for the disk.
        lock.unlock();
        engine::SaveFileAtomically(path, text);
        lock.lock();
    }
}

} // namespace octolane
