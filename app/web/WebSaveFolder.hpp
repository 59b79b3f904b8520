#pragma once
// The browser's copy of the save folder: the folder is in memory, IndexedDB keeps it. The
// folder is looked at once a second (and whenever asked to hurry) and written back when a
// file of it changed; one write at a time, and a change made during a write is written by
// the next one.
#include <filesystem>
#include <string>

namespace app {

class WebSaveFolder {
  public:
    // The folder as IndexedDB gave it back.
    explicit WebSaveFolder(std::filesystem::path folder)
        : folder_(std::move(folder)), written_(Fingerprint()) {}

    static constexpr double kSecondsBetweenLooks = 1.0;

    // `nowSeconds`: a steady clock; `hurry`: look now, however recently it was looked at.
    void WriteBackIfChanged(double nowSeconds, bool hurry);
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
    double lookedAt_ = 0.0;
    int writtenBack_ = 0;
};

}  // namespace app
