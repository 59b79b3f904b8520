#pragma once
// The browser's copy of the save folder: the folder is in memory, IndexedDB keeps it. After
// a frame in which a file of the folder changed, the folder is written back; one write at
// a time, and a change made during a write is written by the next one.
#include <filesystem>
#include <string>

namespace app {

class WebSaveFolder {
  public:
    // The folder as IndexedDB gave it back.
    explicit WebSaveFolder(std::filesystem::path folder)
        : folder_(std::move(folder)), written_(Fingerprint()) {}

    void WriteBackIfChanged();
    // Called by the page when a write back has finished.
    void NoteWrittenBack() {
        writing_ = false;
        ++writtenBack_;
    }
    int writtenBack() const { return writtenBack_; }

  private:
    std::string Fingerprint() const;

    std::filesystem::path folder_;
    std::string written_;  // the fingerprint of what IndexedDB holds or is being sent
    bool writing_ = false;
    int writtenBack_ = 0;
};

}  // namespace app
