#pragma once
// The browser's copy of the save folder: the folder is in memory, IndexedDB keeps it. The
// folder is looked at once a second (and whenever asked to hurry) and written back when a
// file of it changed; one write at a time, and a change made during a write is written by
// the next one, at once if a hurry was asked meanwhile (a tab hidden mid-write may get no
// further frame). A write the browser refused (its storage full, IndexedDB failing) is
// tried again, less often while it keeps failing; the folder in memory keeps the progress.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace app {

class WebSaveFolder {
  public:
    // The folder as IndexedDB gave it back; `writeBack` asks the page to write it back,
    // which reports with WrittenBack.
    WebSaveFolder(std::filesystem::path folder, std::function<void()> writeBack)
        : folder_(std::move(folder)), writeBack_(std::move(writeBack)), written_(Fingerprint()) {}

    static constexpr double kSecondsBetweenLooks = 1.0;
    // After failures in a row the looks are 2, 4, … up to 32 seconds apart.
    static constexpr int kMostDoublings = 5;

    // `nowSeconds`: a steady clock; `hurry`: look now, however recently it was looked at.
    void WriteBackIfChanged(double nowSeconds, bool hurry);
    // Called by the page when a write back has finished, `stored` false when it failed.
    void WrittenBack(bool stored, double nowSeconds);
    int writtenBack() const { return writtenBack_; }
    int failuresInARow() const { return failures_; }

  private:
    std::string Fingerprint() const;
    double SecondsBetweenLooks() const;

    std::filesystem::path folder_;
    std::function<void()> writeBack_;
    // The fingerprint of what IndexedDB holds or is being sent; none after a failed write,
    // when what it holds is not known.
    std::optional<std::string> written_;
    bool writing_ = false;
    bool hurryAfterWrite_ = false;
    double lookedAt_ = 0.0;
    int writtenBack_ = 0;
    int failures_ = 0;
};

}  // namespace app
