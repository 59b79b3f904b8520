// The preference store: values and defaults, the file form, unchanged saves,
// unreadable files and backups, odd entries and failed saves. Kill-safety lives
// in its own file.
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <random>
#include <thread>
#include <tuple>

#include "engine/core/MemoryLog.hpp"
#include "engine/core/Printable.hpp"
#include "engine/store/PreferenceStore.hpp"
#include "tests/support/CaseName.hpp"
#include "tests/support/TempFolder.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;

using test::TempFolder;

// Files whose names contain `fragment`, such as the moved-aside unreadable
// ones.
std::vector<fs::path> FilesNamedWith(const TempFolder& folder, const std::string& fragment) {
    // Matches on the file name alone, not the folder part, and does not look into subfolders. The
    // iteration order is unspecified, so callers either count the result, index it after checking
    // that it holds one path, or sort what they read from it.
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder.path())) {
        const std::string name = entry.path().filename().string();
        if (name.find(fragment) != std::string::npos) found.push_back(entry.path());
    }
    return found;
}

// Expected contents come from the store's own writer, so comparisons against this text follow a
// change of layout by themselves. The literal layout is pinned in
// WritesTheDocumentedSortedPrettyForm.
std::string StoreText(const std::map<std::string, PreferenceStore::Value>& entries) {
    return PreferenceStore::FileText(entries);
}

// `keys` is pasted in as it stands, without escaping or checking, so a row can pass broken JSON or
// raw bytes while the format and version around it stay acceptable.
std::string StoreTextWithKeys(const std::string& keys) {
    return R"({"format": "leapling-store", "version": 1, "keys": )" + keys + "}";
}

// The fragments must all occur in one and the same warning, in whatever order; two warnings that
// each carry half do not count. Lines of other levels are passed over, and an empty list would
// match the first warning found.
bool HasWarningContaining(const MemoryLog& log, const std::vector<std::string>& fragments) {
    for (const auto& line : log.lines) {
        if (line.level != LogLevel::Warning) continue;
        bool all = true;
        for (const auto& fragment : fragments) {
            all = all && line.text.find(fragment) != std::string::npos;
        }
        if (all) return true;
    }
    return false;
}

// Warnings quote bytes from the file: those that are not UTF-8 text, or control bytes,
// must come out escaped.
void ExpectPrintableWarnings(const MemoryLog& log) {
    // Looks at lines of all levels, not just warnings.
    for (const auto& line : log.lines) {
        EXPECT_TRUE(IsValidUtf8(line.text)) << "raw bytes in: " << Printable(line.text, 400);
        // The cast matters where char is signed: the byte 0xC3 would read as -61, which is below
        // 0x20, and valid UTF-8 text would be reported as a control byte.
        EXPECT_TRUE(std::none_of(line.text.begin(), line.text.end(),
                                 [](char c) { return static_cast<unsigned char>(c) < 0x20; }))
            << "a control byte in: " << Printable(line.text, 400);
    }
}

// Joins lines of all levels, since it serves as the message of a failed check, where an unexpected
// line of another level is just as useful.
std::string WarningsOf(const MemoryLog& log) {
    std::string text;
    for (const auto& line : log.lines) text += line.text + "\n";
    return text;
}

// Every table row below has a name; failures print it instead of the row's
// bytes.
template <typename Row>
concept NamedRow = requires(const Row& row) {
    // Asks only that the member exists; its type is not checked here, but PrintTo needs it to be
    // streamable.
    row.name;
};

// googletest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of the row types. The constraint keeps it from taking over the printing of types without a name.
template <NamedRow Row>
void PrintTo(const Row& row, std::ostream* out) {
    *out << row.name;
}

// ---- Values, kinds and defaults ----

struct ValueCase {
    const char* name;
    std::function<void(PreferenceStore&)> write;  // writes the key "Key"
    // The three expectations belong to one stored value: the getter of its kind returns it, and
    // the other two must return their defaults, 0, 0.0f or an empty string.
    std::int32_t asInt;
    float asFloat;
    std::string asText;
};

class StoreValueTest : public ::testing::TestWithParam<ValueCase> {
  protected:
    // Takes the store as an argument so that the same checks run on the store that was written to
    // and on the one loaded from disk.
    static void ExpectReads(const PreferenceStore& store, const ValueCase& value) {
        EXPECT_TRUE(store.HasKey("Key"));
        EXPECT_EQ(store.GetInt("Key"), value.asInt);
        // Comparing bits rather than values tells -0.0f from 0.0f, which == treats as equal.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(store.GetFloat("Key")),
                  std::bit_cast<std::uint32_t>(value.asFloat));
        EXPECT_EQ(store.GetString("Key"), value.asText);
    }

    TempFolder folder_;
    MemoryLog log_;
};

TEST_P(StoreValueTest, EachGetterReadsItsKindOrTheDefaultBeforeAndAfterReload) {
    const ValueCase& value = GetParam();
    {
        // The inner scope ends the first store before the second is built, so the values checked
        // afterwards can have come only from the file.
        PreferenceStore store(folder_.path(), log_);
        value.write(store);
        ExpectReads(store, value);
        ASSERT_TRUE(store.Save());
    }
    PreferenceStore reloaded(folder_.path(), log_);
    ExpectReads(reloaded, value);
    // The log must stay empty even though each row also reads the key through getters of the wrong
    // kind: a mismatch is an ordinary default, not something to warn about.
    EXPECT_TRUE(log_.lines.empty()) << WarningsOf(log_);
}

// EmptyText reads the same as an absent key through all three getters, so HasKey is the one check
// that tells them apart. The two Replaced rows show that a key holds one value of one kind: after
// the second write, the getter of the first kind falls back to its default.
INSTANTIATE_TEST_SUITE_P(
    Kinds, StoreValueTest,
    ::testing::Values(
        ValueCase{"Int", [](auto& s) { s.SetInt("Key", 12); }, 12, 0.0f, ""},
        ValueCase{"IntMin", [](auto& s) { s.SetInt("Key", INT32_MIN); }, INT32_MIN, 0.0f, ""},
        ValueCase{"IntMax", [](auto& s) { s.SetInt("Key", INT32_MAX); }, INT32_MAX, 0.0f, ""},
        ValueCase{"Float", [](auto& s) { s.SetFloat("Key", 3.5f); }, 0, 3.5f, ""},
        ValueCase{"NegativeFloat", [](auto& s) { s.SetFloat("Key", -0.25f); }, 0, -0.25f, ""},
        ValueCase{"Text", [](auto& s) { s.SetString("Key", "6385"); }, 0, 0.0f, "6385"},
        ValueCase{"EmptyText", [](auto& s) { s.SetString("Key", ""); }, 0, 0.0f, ""},
        ValueCase{"TextNeedingEscapes", [](auto& s) { s.SetString("Key", "Ünï \"q\"\n\t\\ ✓"); }, 0,
                  0.0f, "Ünï \"q\"\n\t\\ ✓"},
        ValueCase{"IntReplacedByText",
                  [](auto& s) {
                      s.SetInt("Key", 5);
                      s.SetString("Key", "five");
                  },
                  0, 0.0f, "five"},
        ValueCase{"TextReplacedByFloat",
                  [](auto& s) {
                      s.SetString("Key", "five");
                      s.SetFloat("Key", 5.0f);
                  },
                  0, 5.0f, ""}),
    test::CaseName{});

TEST(StoreDefaultsTest, AbsentKeyReadsAsDefaultsAndDoesNotExist) {
    MemoryLog log;
    PreferenceStore store(log);
    // Another key is present so that the lookups miss in a store that is not empty.
    store.SetInt("Other", 3);
    EXPECT_FALSE(store.HasKey("Missing"));
    EXPECT_EQ(store.GetInt("Missing"), 0);
    EXPECT_EQ(store.GetFloat("Missing"), 0.0f);
    EXPECT_EQ(store.GetString("Missing"), "");
    EXPECT_FALSE(store.HasKey("Missing")) << "reading must not create the key";
}

TEST(StoreDefaultsTest, MemoryOnlyStoreSavesWithoutAFile) {
    MemoryLog log;
    // Built without a folder, the store has no path. Save then reports success although nothing
    // reaches a disk, so code that calls it need not treat this store differently.
    PreferenceStore store(log);
    store.SetInt("Coins", 3);
    EXPECT_TRUE(store.HasUnsavedChanges());
    EXPECT_TRUE(store.Save());
    EXPECT_FALSE(store.FilePath().has_value());
    EXPECT_EQ(store.GetInt("Coins"), 3);
}

TEST(StoreDefaultsTest, RefusesValuesTheFileCannotHold) {
    MemoryLog log;
    PreferenceStore store(log);
    // A good value goes in first, so the two refused writes after it can be seen to leave the old
    // value in place rather than clear it or store a zero.
    store.SetFloat("Speed", 2.0f);
    store.SetFloat("Speed", std::numeric_limits<float>::infinity());
    store.SetFloat("Speed", std::numeric_limits<float>::quiet_NaN());
    // The byte 0xFF occurs nowhere in valid UTF-8. In the key on the next line, 0xC3 opens a
    // two-byte sequence, but the space after it is not a continuation byte.
    store.SetString("Name", "bad \xff byte");
    store.SetInt("bad \xc3 key", 1);
    EXPECT_EQ(store.GetFloat("Speed"), 2.0f);
    EXPECT_FALSE(store.HasKey("Name"));
    // The single entry is "Speed"; this count is also what shows that the malformed key was not
    // stored.
    EXPECT_EQ(store.Entries().size(), 1u);
    EXPECT_TRUE(HasWarningContaining(log, {"\"Speed\"", "non-finite"}));
    EXPECT_TRUE(HasWarningContaining(log, {"\"Name\"", "UTF-8"}));
}

TEST(StoreDefaultsTest, CountsTheWritesThatChangeAValue) {
    MemoryLog log;
    PreferenceStore store(log);
    const struct {
        const char* what;
        std::function<void()> write;
        std::uint64_t changes;
    } steps[] = {
        {"a new key", [&] { store.SetInt("Coins", 3); }, 1},
        {"the same value again", [&] { store.SetInt("Coins", 3); }, 1},
        {"another value", [&] { store.SetInt("Coins", 4); }, 2},
        {"another kind", [&] { store.SetFloat("Coins", 4.0f); }, 3},
        {"a refused value", [&] { store.SetString("Coins", "bad \xff byte"); }, 3},
        {"a refused key", [&] { store.SetInt("bad \xc3 key", 1); }, 3},
    };
    EXPECT_EQ(store.changes(), 0u);
    for (const auto& step : steps) {
        step.write();
        EXPECT_EQ(store.changes(), step.changes) << step.what;
    }
}

// ---- The file ----

class StoreFileTest : public ::testing::Test {
  protected:
    TempFolder folder_;
    MemoryLog log_;
};

TEST_F(StoreFileTest, WritesTheDocumentedSortedPrettyForm) {
    PreferenceStore store(folder_.path(), log_);
    // The keys are set out of alphabetical order on purpose: the file must list CheckpointX first,
    // whatever the order of the calls.
    store.SetInt("TotalCoins", 12);
    store.SetFloat("CheckpointX", 3.2f);
    store.SetString("LastChestOpen", "638512");
    ASSERT_TRUE(store.Save());
    // An exact comparison, including indentation and the final newline. The float must appear as
    // 3.2, not as 3.2000000476837158, which is what the nearest float looks like once widened to a
    // double.
    EXPECT_EQ(folder_.Read(PreferenceStore::kFileName), R"({
  "format": "leapling-store",
  "keys": {
    "CheckpointX": {
      "kind": "float",
      "value": 3.2
    },
    "LastChestOpen": {
      "kind": "text",
      "value": "638512"
    },
    "TotalCoins": {
      "kind": "int",
      "value": 12
    }
  },
  "version": 1
}
)");
}

TEST_F(StoreFileTest, OnlyThePlayerMayReadTheSavedFileAndItsBackup) {
    PreferenceStore store(folder_.path(), log_);
    store.SetInt("TotalCoins", 12);
    ASSERT_TRUE(store.Save());
    store.SetInt("TotalCoins", 13);
    ASSERT_TRUE(store.Save());
    const std::vector<fs::path> saved = FilesNamedWith(folder_, PreferenceStore::kFileName);
    ASSERT_GE(saved.size(), 2u) << "the file and its backup";
    for (const fs::path& file : saved) {
        const fs::perms others =
            fs::status(file).permissions() & (fs::perms::group_all | fs::perms::others_all);
        EXPECT_EQ(others, fs::perms::none) << file;
    }
}

TEST_F(StoreFileTest, AStoreTooLargeToBeReadBackIsNotWrittenAndTheOldFileStays) {
    PreferenceStore store(folder_.path(), log_);
    store.SetInt("TotalCoins", 12);
    ASSERT_TRUE(store.Save());
    const std::string before = folder_.Read(PreferenceStore::kFileName);
    store.SetString("Huge", std::string(DurableFile::kMaxFileBytes, 'x'));
    EXPECT_FALSE(store.Save());
    EXPECT_NE(store.SaveProblem().find("larger than 16 MB"), std::string::npos)
        << store.SaveProblem();
    EXPECT_EQ(folder_.Read(PreferenceStore::kFileName), before);
    EXPECT_FALSE(fs::exists(folder_ / "store.json.tmp"));
    EXPECT_TRUE(store.HasUnsavedChanges()) << "the change stays in memory";
}

// Appended rather than `"F" + std::to_string(i)`, which trips a false
// -Wrestrict in g++ 12.
std::string FloatKey(std::size_t index) {
    // The index is not padded, so F10 sorts before F2 in the file. That does no harm, because the
    // values are looked up by key and not by position.
    std::string key = "F";
    key += std::to_string(index);
    return key;
}

TEST_F(StoreFileTest, FloatsComeBackBitForBit) {
    // The fixed values are the awkward ones: negative zero, the largest and smallest magnitudes, a
    // subnormal, and 16777217, which lies one above 2^24 and is already rounded to 16777216 as a
    // float literal.
    std::vector<float> floats = {3.2f,         0.1f,         1.0f / 3.0f, -0.0f,
                                 16777217.0f,  FLT_MAX,      -FLT_MAX,    FLT_MIN,
                                 FLT_TRUE_MIN, 7.038531e-26f};  // a plain double-to-float cast
                                                                // misreads it
    std::mt19937 random(20261223);
    // The seed is fixed and the generator's output is defined by the standard, so each run tries
    // the same numbers. The loop tops the list up to 5000, counting the fixed values.
    while (floats.size() < 5000) {
        // Random bit patterns spread the samples over all exponents, which random numbers from a
        // range would not. About 1 in 256 has the exponent of an infinity or NaN; those are
        // dropped because SetFloat refuses them.
        const float value = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
        if (std::isfinite(value)) floats.push_back(value);
    }
    {
        PreferenceStore store(folder_.path(), log_);
        for (std::size_t i = 0; i < floats.size(); ++i) {
            store.SetFloat(FloatKey(i), floats[i]);
        }
        ASSERT_TRUE(store.Save());
    }
    PreferenceStore reloaded(folder_.path(), log_);
    for (std::size_t i = 0; i < floats.size(); ++i) {
        // Compared as bits, since a == check would accept 0.0f where -0.0f was saved.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(reloaded.GetFloat(FloatKey(i))),
                  std::bit_cast<std::uint32_t>(floats[i]))
            << "float " << floats[i];
    }
    EXPECT_TRUE(log_.lines.empty()) << WarningsOf(log_);
}

TEST_F(StoreFileTest, UnsavedKeysAreThoseThatDifferFromTheFile) {
    // Written before the store is built, because the constructor is what loads the file.
    folder_.Write(PreferenceStore::kFileName, StoreText({{"Same", 1}, {"Changed", 2}}));
    PreferenceStore store(folder_.path(), log_);
    EXPECT_FALSE(store.HasUnsavedChanges());
    // Setting a key to the value it already has in the file leaves it out of the unsaved keys, so
    // only two of the three calls below count.
    store.SetInt("Same", 1);
    store.SetInt("Changed", 3);
    store.SetString("Added", "x");
    EXPECT_TRUE(store.HasUnsavedChanges());
    // The keys come back sorted by name: "Added" is first although it was set last.
    EXPECT_EQ(store.UnsavedKeys(), (std::vector<std::string>{"Added", "Changed"}));
    ASSERT_TRUE(store.Save());
    EXPECT_FALSE(store.HasUnsavedChanges());
    EXPECT_TRUE(store.UnsavedKeys().empty());
}

// ---- Saves that change nothing ----

struct NoChangeCase {
    const char* name;
    // Runs on the live store between two saves; whatever it does, the store must end with the
    // saved contents.
    std::function<void(PreferenceStore&)> touch;  // after "Coins" = 5 was saved
};

class StoreUnchangedSaveTest : public ::testing::TestWithParam<NoChangeCase> {
  protected:
    TempFolder folder_;
    MemoryLog log_;
};

TEST_P(StoreUnchangedSaveTest, TouchesNoFile) {
    const fs::path main = folder_ / PreferenceStore::kFileName;
    // This first save has to come before the temp name is blocked below, as it needs that name to
    // write the file.
    PreferenceStore store(folder_.path(), log_);
    store.SetInt("Coins", 5);
    ASSERT_TRUE(store.Save());
    // The word struct is required here: the function stat hides the type of the same name.
    struct stat before {};
    ASSERT_EQ(::stat(main.c_str(), &before), 0);
    // Any attempt to write the temp file now fails, so success shows nothing was
    // written.
    fs::create_directory(folder_ / "store.json.tmp");

    GetParam().touch(store);
    EXPECT_TRUE(store.Save());
    // A store that has just loaded the file must also save without writing, so loading on its own
    // may not count as a change.
    PreferenceStore reloaded(folder_.path(), log_);
    EXPECT_TRUE(reloaded.Save());

    struct stat after {};
    ASSERT_EQ(::stat(main.c_str(), &after), 0);
    // The inode number would differ if a new file had been renamed over the old one, and the
    // modification time would differ if the old one had been rewritten in place. Together they
    // cover both ways of writing.
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(std::tie(after.st_mtim.tv_sec, after.st_mtim.tv_nsec),
              std::tie(before.st_mtim.tv_sec, before.st_mtim.tv_nsec));
    // The first save had no earlier file to keep, so a backup found here could come only from one
    // of the later saves.
    EXPECT_FALSE(fs::exists(folder_ / PreferenceStore::kBackupName));
    EXPECT_TRUE(log_.lines.empty()) << WarningsOf(log_);
}

// ChangedAndChangedBack goes from 5 to 6, to "six" and back to 5. It passes only if the store
// compares its contents with what was saved; a flag raised by each setter would cause a write.
INSTANTIATE_TEST_SUITE_P(
    NoChange, StoreUnchangedSaveTest,
    ::testing::Values(NoChangeCase{"Nothing", [](auto&) {}},
                      NoChangeCase{"SameValueAgain", [](auto& s) { s.SetInt("Coins", 5); }},
                      NoChangeCase{"ChangedAndChangedBack",
                                   [](auto& s) {
                                       s.SetInt("Coins", 6);
                                       s.SetString("Coins", "six");
                                       s.SetInt("Coins", 5);
                                   }},
                      NoChangeCase{"OnlyReads",
                                   [](auto& s) {
                                       static_cast<void>(s.GetInt("Coins"));
                                       static_cast<void>(s.GetString("Absent"));
                                   }}),
    test::CaseName{});

// ---- Files that cannot be read ----

struct UnreadableCase {
    const char* name;
    // A std::string rather than a C string, because one row starts with a zero byte and has to
    // keep its full length of five.
    std::string contents;
    const char* reason;  // a fragment the warning must carry
};

class StoreUnreadableFileTest : public ::testing::TestWithParam<UnreadableCase> {
  protected:
    TempFolder folder_;
    MemoryLog log_;
};

TEST_P(StoreUnreadableFileTest, IsMovedAsideUnchangedAndTheStoreStartsEmpty) {
    // The bad file is in place before the constructor runs, and the constructor alone must do the
    // moving; no save is needed for it.
    const UnreadableCase& bad = GetParam();
    const fs::path main = folder_ / PreferenceStore::kFileName;
    folder_.Write(PreferenceStore::kFileName, bad.contents);

    PreferenceStore store(folder_.path(), log_);
    EXPECT_TRUE(store.Entries().empty());
    EXPECT_FALSE(fs::exists(main));
    const auto aside = FilesNamedWith(folder_, "store.json.unreadable-");
    // Stops the test here on a mismatch, since the lines below index the first element.
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(folder_.Read(aside[0].filename()), bad.contents);
    // One warning must carry the old path, the new path and the reason, so that a reader of the
    // log can find the file that was kept.
    EXPECT_TRUE(HasWarningContaining(log_, {main.string(), aside[0].string(), bad.reason}))
        << WarningsOf(log_);

    ExpectPrintableWarnings(log_);

    // Saving afterwards creates a new main file and must leave the one moved aside alone.
    store.SetInt("Coins", 1);
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(folder_.Read(aside[0].filename()), bad.contents);
}

// TooLarge is valid JSON followed by 16777216 spaces, so its length is the only thing wrong with
// it. NumberTooLarge overflows even a double and costs the whole file, whereas 1e39 in the odd
// entries below fits a double and costs one key. In the same way, a bad byte between tokens spoils
// the file, while one inside a string spoils only its entry.
INSTANTIATE_TEST_SUITE_P(
    Corruptions, StoreUnreadableFileTest,
    ::testing::Values(
        UnreadableCase{"NotJson", "coins=12\n", "not valid JSON"},
        UnreadableCase{"Empty", "", "not valid JSON"},
        UnreadableCase{"Truncated", StoreTextWithKeys(R"({"A": {"kind": "int", "val)"),
                       "not valid JSON"},
        UnreadableCase{"BinaryGarbage", std::string("\x00\xff\xfe{\x01", 5), "not valid JSON"},
        UnreadableCase{"BadByteInTheStructure", StoreTextWithKeys("{\"A\"\xFF: 1}"),
                       "not valid JSON"},
        UnreadableCase{"TooLarge", StoreTextWithKeys("{}") + std::string(16 * 1024 * 1024, ' '),
                       "larger than 16 MB"},
        UnreadableCase{"NumberTooLarge",
                       StoreTextWithKeys(R"({"A": {"kind": "float", "value": 1e999}})"),
                       "not valid JSON"},
        UnreadableCase{"TopLevelArray", "[1, 2, 3]", "not a JSON object"},
        UnreadableCase{"WrongFormat", R"({"format": "other-game", "version": 1, "keys": {}})",
                       "\"format\""},
        UnreadableCase{"NoFormat", R"({"version": 1, "keys": {}})", "\"format\""},
        UnreadableCase{"NewerVersion", R"({"format": "leapling-store", "version": 2, "keys": {}})",
                       "version 2 is not supported"},
        UnreadableCase{"VersionAsText",
                       R"({"format": "leapling-store", "version": "1", "keys": {}})",
                       "\"version\""},
        UnreadableCase{"KeysNotAnObject", StoreTextWithKeys("[]"), "\"keys\""},
        UnreadableCase{"NoKeys", R"({"format": "leapling-store", "version": 1})", "\"keys\""}),
    test::CaseName{});

TEST_F(StoreFileTest, EveryUnreadableFileGetsItsOwnName) {
    // The three files are moved aside in quick succession, so a name that repeated would overwrite
    // an earlier one and leave fewer than three. Each store is built just for its loading and is
    // gone before the next file is written.
    for (const char* contents : {"first", "second", "third"}) {
        folder_.Write(PreferenceStore::kFileName, contents);
        PreferenceStore store(folder_.path(), log_);
    }
    std::vector<std::string> kept;
    for (const auto& path : FilesNamedWith(folder_, "store.json.unreadable-")) {
        kept.push_back(folder_.Read(path.filename()));
    }
    // The folder is listed in no set order, so the contents are sorted before the comparison.
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{"first", "second", "third"}));
}

TEST_F(StoreFileTest, MainFileThatIsAFolderIsMovedAside) {
    // A folder can be opened for reading on Linux but not read, and a file cannot be renamed over
    // it, so it must be out of the way before the save below can work.
    fs::create_directory(folder_ / PreferenceStore::kFileName);
    PreferenceStore store(folder_.path(), log_);
    EXPECT_EQ(FilesNamedWith(folder_, "store.json.unreadable-").size(), 1u);
    store.SetInt("Coins", 1);
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(PreferenceStore(folder_.path(), log_).GetInt("Coins"), 1);
}

// Something other than a regular file in the store file's place: it is never read (a FIFO
// would hang the start, a device would never end) and is moved aside as it is.
struct NotAFileCase {
    const char* name;
    // An assertion inside this function leaves only the function, not the test; the count of moved
    // files further down then fails as well.
    std::function<void(const fs::path&)> make;  // puts it at the given path
    const char* reason;
};

class StoreNotAFileTest : public ::testing::TestWithParam<NotAFileCase> {
  protected:
    TempFolder folder_;
    MemoryLog log_;
};

TEST_P(StoreNotAFileTest, IsMovedAsideAndSavingMakesAFile) {
    const fs::path main = folder_ / PreferenceStore::kFileName;
    GetParam().make(main);
    PreferenceStore store(folder_.path(), log_);
    EXPECT_TRUE(store.Entries().empty());
    EXPECT_EQ(FilesNamedWith(folder_, "store.json.unreadable-").size(), 1u);
    EXPECT_TRUE(HasWarningContaining(log_, {main.string(), GetParam().reason})) << WarningsOf(log_);

    store.SetInt("Coins", 1);
    ASSERT_TRUE(store.Save());
    // symlink_status looks at the entry itself. With plain status, a link left in place and
    // pointing to a regular file would pass.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(main)));
    EXPECT_EQ(PreferenceStore(folder_.path(), log_).GetInt("Coins"), 1);
}

// The links differ in what following them gives: one leads to a device and is refused by type, the
// other leads nowhere and gives the system's error for a missing file, although the link itself
// exists and has to be moved.
INSTANTIATE_TEST_SUITE_P(
    Kinds, StoreNotAFileTest,
    ::testing::Values(
        NotAFileCase{"Fifo", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
                     "not a regular file"},
        NotAFileCase{"LinkToDevZero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); },
                     "not a regular file"},
        NotAFileCase{"DanglingLink",
                     [](const fs::path& p) { fs::create_symlink(p.string() + ".gone", p); },
                     "No such file"}),
    test::CaseName{});

// A store file that is a link (into a synchronised folder, say) is saved through to its
// target: the link stays, and no second copy of the progress appears beside it.
TEST_F(StoreFileTest, SavesThroughALinkToItsTarget) {
    // A second folder, so that files created beside the target cannot be confused with files
    // created beside the link.
    TempFolder elsewhere;
    elsewhere.Write("progress.json", StoreText({{"Coins", 1}}));
    const fs::path main = folder_ / PreferenceStore::kFileName;
    fs::create_symlink(elsewhere / "progress.json", main);

    PreferenceStore store(folder_.path(), log_);
    EXPECT_EQ(store.GetInt("Coins"), 1);
    store.SetInt("Coins", 2);
    ASSERT_TRUE(store.Save()) << WarningsOf(log_);

    EXPECT_TRUE(fs::is_symlink(main));
    EXPECT_EQ(elsewhere.Read("progress.json"), StoreText({{"Coins", 2}}));
    // The backup takes the target's name and folder, not the link's, and holds the contents from
    // before the save.
    EXPECT_EQ(elsewhere.Read("progress.json.bak"), StoreText({{"Coins", 1}}));
    // The fragment would also match a backup or temp file left next to the link, so a count of one
    // rules both out.
    EXPECT_EQ(FilesNamedWith(folder_, "store").size(), 1u) << "only the link is here";
    EXPECT_EQ(PreferenceStore(folder_.path(), log_).GetInt("Coins"), 2);
}

// The backup is made before the new file replaces the old one, and the old file keeps its
// name until then: the store file is never missing.
TEST_F(StoreFileTest, BackupHoldsThePreviousSave) {
    PreferenceStore store(folder_.path(), log_);
    store.SetInt("Coins", 1);
    ASSERT_TRUE(store.Save());
    // The second save is the first that has a previous file to keep: the backup must then hold 1
    // while the main file holds 2.
    store.SetInt("Coins", 2);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(folder_.Read(PreferenceStore::kFileName), StoreText({{"Coins", 2}}));
    EXPECT_EQ(folder_.Read(PreferenceStore::kBackupName), StoreText({{"Coins", 1}}));
    EXPECT_EQ(FilesNamedWith(folder_, ".tmp").size(), 0u);
}

// ---- The backup ----

struct BackupCase {
    const char* name;
    // Nothing and an empty string are different cases: without a value no file is created, while
    // an empty string would create an empty file.
    std::optional<std::string> main;  // nothing: no store.json
    std::string backup;
    std::int32_t coins;      // what the store then reads
    // Counts the main file and the backup together, so it ranges from 0 to 2.
    std::size_t movedAside;  // unreadable files set aside
    const char* warning;     // a fragment of the warning
};

class StoreBackupTest : public ::testing::TestWithParam<BackupCase> {
  protected:
    TempFolder folder_;
    MemoryLog log_;
};

TEST_P(StoreBackupTest, IsUsedWhenTheMainFileIsMissingOrUnreadable) {
    const BackupCase& files = GetParam();
    if (files.main) folder_.Write(PreferenceStore::kFileName, *files.main);
    folder_.Write(PreferenceStore::kBackupName, files.backup);

    PreferenceStore store(folder_.path(), log_);
    EXPECT_EQ(store.GetInt("Coins"), files.coins);
    // The fragment leaves out the store.json prefix used elsewhere, so that a backup moved aside
    // is counted too. With both files corrupt the result is 2.
    EXPECT_EQ(FilesNamedWith(folder_, ".unreadable-").size(), files.movedAside);
    EXPECT_TRUE(HasWarningContaining(log_, {files.warning})) << WarningsOf(log_);

    // However the store started, it must be able to save again, and the next start must prefer the
    // new main file to the backup.
    store.SetInt("Coins", 99);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(PreferenceStore(folder_.path(), log_).GetInt("Coins"), 99);
}

// A backup in use is announced even when the main file is merely missing. The store starts empty
// only when the backup fails as well; the main file's state decides just how many files are moved
// aside.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoreBackupTest,
    ::testing::Values(
        BackupCase{"MainMissing", std::nullopt, StoreText({{"Coins", 7}}), 7, 0,
                   "using the backup"},
        BackupCase{"MainCorrupt", "{oops", StoreText({{"Coins", 7}}), 7, 1, "using the backup"},
        BackupCase{"BothCorrupt", "{oops", "{also oops", 0, 2, "starting with an empty store"},
        BackupCase{"MainMissingBackupCorrupt", std::nullopt, "{oops", 0, 1,
                   "starting with an empty store"}),
    test::CaseName{});

// ---- Single odd entries ----

struct OddEntryCase {
    const char* name;
    std::string entry;
    const char* reason;
};

// Gives brackets that balance: NestedArrays(2) is "[[]]". The text is valid JSON at any depth, so
// a refusal is about the depth and not the syntax.
std::string NestedArrays(int levels) {
    return std::string(static_cast<std::size_t>(levels), '[') +
           std::string(static_cast<std::size_t>(levels), ']');
}

class StoreOddEntryTest : public ::testing::TestWithParam<OddEntryCase> {
  protected:
    TempFolder folder_;
    MemoryLog log_;
};

TEST_P(StoreOddEntryTest, IsSkippedAndTheOtherKeysLoad) {
    const fs::path main = folder_ / PreferenceStore::kFileName;
    // The good key stands before the odd one in the same object, so a reader that gave up on the
    // whole file would lose it and fail the check on "Good".
    const std::string text = StoreTextWithKeys(
        std::string(R"({"Good": {"kind": "int", "value": 5}, "Odd": )") + GetParam().entry + "}");
    folder_.Write(PreferenceStore::kFileName, text);

    PreferenceStore store(folder_.path(), log_);
    EXPECT_EQ(store.GetInt("Good"), 5);
    EXPECT_FALSE(store.HasKey("Odd"));
    EXPECT_TRUE(HasWarningContaining(log_, {"\"Odd\"", main.string(), GetParam().reason}))
        << WarningsOf(log_);
    // Being skipped in memory must not remove the entry from disk. The file stays byte for byte as
    // it was as long as nobody saves.
    EXPECT_EQ(folder_.Read(PreferenceStore::kFileName), text)
        << "loading must leave the file alone";
}

// The integers are one step outside the 32-bit range on each side, and 1e39 is above the largest
// float, about 3.4e38. Eight arrays inside the entry's own object make nine levels counted from
// the entry, one past the limit. The row with 100000 levels checks that depth alone neither
// crashes the load nor costs the other keys.
INSTANTIATE_TEST_SUITE_P(
    Entries, StoreOddEntryTest,
    ::testing::Values(
        OddEntryCase{"UnknownKind", R"({"kind": "bool", "value": true})", "unknown kind"},
        OddEntryCase{"NoKind", R"({"value": 1})", "\"kind\""},
        OddEntryCase{"NoValue", R"({"kind": "int"})", "\"value\""},
        OddEntryCase{"NotAnObject", "42", "not an object"},
        OddEntryCase{"IntTooLarge", R"({"kind": "int", "value": 2147483648})", "32 bits"},
        OddEntryCase{"IntTooSmall", R"({"kind": "int", "value": -2147483649})", "32 bits"},
        OddEntryCase{"IntWithFraction", R"({"kind": "int", "value": 1.5})", "whole number"},
        OddEntryCase{"IntAsText", R"({"kind": "int", "value": "12"})", "whole number"},
        OddEntryCase{"FloatAsText", R"({"kind": "float", "value": "3.5"})", "not a number"},
        OddEntryCase{"FloatTooLarge", R"({"kind": "float", "value": 1e39})", "too large"},
        OddEntryCase{"TextAsNumber", R"({"kind": "text", "value": 5})", "not a JSON string"},
        OddEntryCase{"NestedAHundredThousandLevels",
                     R"({"kind": "int", "value": )" + NestedArrays(100000) + "}",
                     "nests deeper than 8 levels"},
        OddEntryCase{"NestedJustTooDeeply", R"({"kind": "int", "value": )" + NestedArrays(8) + "}",
                     "nests deeper than 8 levels"},
        OddEntryCase{"TextNotUtf8", "{\"kind\": \"text\", \"value\": \"caf\xE9\"}",
                     "not valid UTF-8"},
        OddEntryCase{"KindNotUtf8", "{\"kind\": \"in\xC0\xAFt\", \"value\": 1}",
                     "not valid UTF-8"}),
    test::CaseName{});

TEST_F(StoreFileTest, KeyThatIsNotUtf8IsSkippedAndWarnedOfInValidText) {
    // The key is split into two literals because a hex escape takes as many hex digits as follow.
    // Written in one piece, the "d" after \xFF would be read as part of the number.
    folder_.Write(PreferenceStore::kFileName,
                  StoreTextWithKeys("{\"Good\": {\"kind\": \"int\", \"value\": 5}, "
                                    "\"Od\xFF"
                                    "d\": {\"kind\": \"int\", \"value\": 1}}"));
    PreferenceStore store(folder_.path(), log_);
    EXPECT_EQ(store.Entries().size(), 1u);
    EXPECT_EQ(store.GetInt("Good"), 5);
    EXPECT_TRUE(HasWarningContaining(log_, {"skipping key", "not valid UTF-8"}))
        << WarningsOf(log_);
    // The key itself is not valid text, so a warning that quoted it raw would fail here.
    ExpectPrintableWarnings(log_);
}

struct EdgeEntryCase {
    const char* name;
    const char* entry;
    // The value expected in Entries(), so the comparison looks at what was stored and not at what
    // a getter makes of it.
    PreferenceStore::Value value;
};

class StoreEdgeEntryTest : public ::testing::TestWithParam<EdgeEntryCase> {
  protected:
    TempFolder folder_;
    MemoryLog log_;
};

TEST_P(StoreEdgeEntryTest, LoadsAtTheLimits) {
    folder_.Write(PreferenceStore::kFileName,
                  StoreTextWithKeys(std::string(R"({"Edge": )") + GetParam().entry + "}"));
    PreferenceStore store(folder_.path(), log_);
    // Must hold before the next line, where at() would throw for a missing key.
    ASSERT_TRUE(store.HasKey("Edge"));
    EXPECT_EQ(store.Entries().at("Edge"), GetParam().value);
    EXPECT_TRUE(log_.lines.empty()) << WarningsOf(log_);
}

// 3.4028235e38 read as a double is slightly above FLT_MAX, yet rounds to it as a float. A range
// check that compared the double with FLT_MAX directly would refuse the largest float in its usual
// short spelling. The whole number 3 loads as 3.0f because the kind decides the type, not the way
// the number is written.
INSTANTIATE_TEST_SUITE_P(
    Entries, StoreEdgeEntryTest,
    ::testing::Values(
        EdgeEntryCase{"IntMax", R"({"kind": "int", "value": 2147483647})", INT32_MAX},
        EdgeEntryCase{"IntMin", R"({"kind": "int", "value": -2147483648})", INT32_MIN},
        EdgeEntryCase{"FloatWrittenAsWholeNumber", R"({"kind": "float", "value": 3})", 3.0f},
        EdgeEntryCase{"FloatMax", R"({"kind": "float", "value": 3.4028235e38})", FLT_MAX},
        EdgeEntryCase{"ExtraMembersIgnored", R"({"kind": "text", "value": "x", "note": "by hand"})",
                      std::string("x")}),
    test::CaseName{});

// ---- Failed saves ----

struct FailureCase {
    const char* name;
    // Makes the next save fail; false when that cannot be done on this machine.
    std::function<bool(const TempFolder&)> provoke;
    // Has to clear the obstacle completely, since the same store saves again right after it and
    // must then succeed.
    std::function<void(const TempFolder&)> undo;
    // Relative to the test's folder. It is the file named in the warning, which need not be the
    // one in the way: a blocked backup is reported under store.json.
    const char* file;    // the file the warning names
    const char* reason;  // the OS reason it gives
};

bool FolderRejectsWrites(const TempFolder& folder) {
    // Read and execute still allow listing the folder and opening its files, but not creating,
    // renaming or removing entries.
    fs::permissions(folder.path(), fs::perms::owner_read | fs::perms::owner_exec);
    const fs::path probe = folder / "probe";
    // Tries a real write instead of trusting the permission bits, which do not bind a process that
    // may override them. The stream is a temporary and is closed by the end of the condition. On
    // success the folder stays read-only, and the row's undo must reopen it.
    if (!std::ofstream(probe)) return true;
    // The write went through, so the failure cannot be provoked. The probe and the permissions are
    // put back before saying so.
    fs::remove(probe);
    fs::permissions(folder.path(), fs::perms::owner_all);
    return false;
}

// Runs `body` on a thread that has given up the right to write where the permissions say
// no (root's CAP_DAC_OVERRIDE), so that a read-only folder stops root as it stops anyone.
// A thread's capabilities are its own: the rest of the test program keeps them.
void WithoutOverridingPermissions(const std::function<void()>& body) {
    // Joined at once, so the reference to `body` stays valid and the caller sees its effects in
    // order. An exception that escaped `body` would end the program, because nothing on this
    // thread catches it.
    std::thread([&body] {
        // A pid of 0 means the calling thread. Version 3 describes the capabilities in two 32-bit
        // halves, which is why the data below is an array.
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
        if (syscall(SYS_capget, &header, data) == 0) {
            for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) {
                // Only the effective set is cleared, as that is the one the kernel consults for
                // access checks. CAP_TO_INDEX picks the half and CAP_TO_MASK the bit within it.
                data[CAP_TO_INDEX(capability)].effective &= ~CAP_TO_MASK(capability);
            }
            // The result is not checked. If the rights could not be dropped, the probe in
            // FolderRejectsWrites still gets through, and that row is skipped rather than failed.
            syscall(SYS_capset, &header, data);
        }
        body();
    }).join();
}

class StoreFailedSaveTest : public ::testing::TestWithParam<FailureCase> {
  protected:
    void FailAndRetry(const FailureCase& failure);

    TempFolder folder_;
    MemoryLog log_;
};

TEST_P(StoreFailedSaveTest, KeepsTheOldFileAndTheChangesAndRetriesLater) {
    // The body lives in a function returning void because the fatal assertions and the skip inside
    // it work by returning. They leave FailAndRetry, after which the thread ends normally.
    WithoutOverridingPermissions([this] { FailAndRetry(GetParam()); });
}

void StoreFailedSaveTest::FailAndRetry(const FailureCase& failure) {
    const fs::path main = folder_ / PreferenceStore::kFileName;
    PreferenceStore store(folder_.path(), log_);
    // A successful save comes first, so that there is an old file to preserve and a backup to make
    // when the second save fails.
    store.SetInt("Coins", 1);
    ASSERT_TRUE(store.Save());
    const std::string oldText = folder_.Read(PreferenceStore::kFileName);
    if (!failure.provoke(folder_))
        GTEST_SKIP() << "this failure cannot be provoked here (without /dev/full)";

    store.SetInt("Coins", 2);
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(HasWarningContaining(log_, {(folder_ / failure.file).string(), failure.reason}))
        << WarningsOf(log_);
    // The problem is kept on the store as well as logged, so it can be asked for after the failed
    // save.
    EXPECT_NE(store.SaveProblem().find(failure.reason), std::string::npos) << store.SaveProblem();

    EXPECT_EQ(store.GetInt("Coins"), 2);
    EXPECT_TRUE(store.HasUnsavedChanges());
    // In the FolderGone row there is nothing left to read, so the checks on the old file apply
    // only while the folder exists.
    if (fs::exists(folder_.path())) {
        EXPECT_EQ(folder_.Read(PreferenceStore::kFileName), oldText);
        // Checks for a half-written temp file left behind. The folder or device link that some
        // rows put at this name is not a regular file and does not trip it.
        EXPECT_FALSE(fs::is_regular_file(folder_ / "store.json.tmp"));
    }

    failure.undo(folder_);
    // No setter is called in between: the change from 1 to 2 must still be pending in the store.
    // In the FolderGone row the folder is new and empty, so the save has to produce the whole file
    // again.
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(store.SaveProblem(), "");
    EXPECT_EQ(PreferenceStore(folder_.path(), log_).GetInt("Coins"), 2);
}

// Each row blocks a different step. /dev/full accepts being opened but answers writes with "no
// space left", so that failure appears only once data is sent. The backup folder has a child, so
// it can be neither replaced by renaming a file over it nor removed as an empty folder.
INSTANTIATE_TEST_SUITE_P(
    Failures, StoreFailedSaveTest,
    ::testing::Values(
        FailureCase{"TempFileIsAFolder",
                    [](const auto& f) { return fs::create_directory(f / "store.json.tmp"); },
                    [](const auto& f) { fs::remove(f / "store.json.tmp"); }, "store.json.tmp",
                    "Is a directory"},
        FailureCase{"DiskFull",
                    [](const auto& f) {
                        // Returning false makes the test skip, as there is no other way here to
                        // imitate a full disk.
                        if (!fs::exists("/dev/full")) return false;
                        fs::create_symlink("/dev/full", f / "store.json.tmp");
                        return true;
                    },
                    [](const auto& f) { fs::remove(f / "store.json.tmp"); }, "store.json.tmp",
                    "No space left on device"},
        FailureCase{"BackupSlotIsABusyFolder",
                    [](const auto& f) {
                        fs::create_directories(f / "store.json.bak" / "busy");
                        return true;
                    },
                    [](const auto& f) { fs::remove_all(f / "store.json.bak"); }, "store.json",
                    "Is a directory"},
        FailureCase{"ReadOnlyFolder", FolderRejectsWrites,
                    [](const auto& f) { fs::permissions(f.path(), fs::perms::owner_all); },
                    "store.json.tmp", "Permission denied"},
        FailureCase{"FolderGone", [](const auto& f) { return fs::remove_all(f.path()) > 0; },
                    [](const auto& f) { fs::create_directories(f.path()); }, "store.json.tmp",
                    "No such file or directory"}),
    test::CaseName{});

// A save that keeps failing is tried again at every save, but the log hears of it once
// until a save succeeds; a later failure is news again.
TEST(StoreFailureNoticeTest, ALastingFailureIsWarnedOnceUntilASaveSucceeds) {
    TempFolder folder;
    MemoryLog log;
    PreferenceStore store(folder.path(), log);
    // Captures the log by reference and counts afresh at each call, so it can be used before and
    // after the later saves.
    const auto failures = [&log] {
        return std::count_if(log.lines.begin(), log.lines.end(), [](const auto& line) {
            return line.text.find("could not save") != std::string::npos;
        });
    };
    // A folder under the temp name makes each save fail for as long as it stays there.
    fs::create_directory(folder / "store.json.tmp");
    for (int coins = 1; coins <= 3; ++coins) {
        store.SetInt("Coins", coins);
        EXPECT_FALSE(store.Save());
    }
    // Three failed saves, one line in the log.
    EXPECT_EQ(failures(), 1) << WarningsOf(log);
    // Just the system's reason, without the path or the "could not save" wording that the log line
    // has.
    EXPECT_EQ(store.SaveProblem(), "Is a directory");

    fs::remove(folder / "store.json.tmp");
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(store.SaveProblem(), "");

    fs::create_directory(folder / "store.json.tmp");
    // Needed for the second failure: with nothing changed since the last save, Save would succeed
    // without touching the blocked name.
    store.SetInt("Coins", 4);
    EXPECT_FALSE(store.Save());
    // One line for the first run of failures and one for this failure, since the successful save
    // in between ended the silence.
    EXPECT_EQ(failures(), 2) << WarningsOf(log);
}

}  // namespace
}  // namespace engine
