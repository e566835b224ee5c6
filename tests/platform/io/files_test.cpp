/*
 * Exercises file writing, the journal, file naming, resources and preferences against real
 * temporary folders. FileFaults makes chosen disk steps fail and FullDisk limits how far a file
 * can grow, so the tests can see what is left after a failure. Naming is checked twice: by exact
 * examples, and by writing many awkward texts into one folder and reading them all back.
 * Preferences are saved through one object and read by a fresh one, so the values have to come
 * from the file.
 */
#include "platform/io/files.h"

#include <gmock/gmock.h>

#include "platform/io/preferences.h"
#include "platform/io/resources.h"
#include "support/full_disk.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace mosaria {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;

TEST(Files, AWriteThatFailsAtAnyStepLeavesTheOldContentAndNoLitter) {
    const TempFolder folder;
    const fs::path file = folder.Path() / "made" / "file";
    ASSERT_TRUE(WriteFile(file, "old"));
    int failures = 0;
    for (;; ++failures) {
        // Lets `failures` steps pass and fails the next: with 2 the calls answer false, false,
        // true. Each round therefore breaks the write one step later, until no step is left to
        // break and the write succeeds.
        const FileFaults faults([left = failures]() mutable { return left-- == 0; });
        const Status status = WriteFile(file, "new");
        EXPECT_EQ(*ReadFile(file), status ? "new" : "old");
        // The target must be the only entry, so a temporary file left behind by a failed write
        // would be noticed.
        EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), {}), 1);
        if (status) break;
        EXPECT_EQ(status.Error().code, std::errc::no_space_on_device);
    }
    // Guards the test itself: if the faults were not reaching the write, the loop would end at
    // once and prove nothing.
    EXPECT_GE(failures, 4);
}

TEST(Files, AJournalThatTheDiskCutsShortKeepsItsWholeLines) {
    const TempFolder folder;
    const fs::path journal = folder.Path() / "journal";
    ASSERT_TRUE(AppendToJournal(journal, "first\n", 1000));
    {
        // Room for half of the next line.
        const FullDisk full(12);
        // "first\n" takes 6 of the 12 bytes, so 6 of this line's 12 would fit. That half must be
        // gone before "third" is read back, or the two would run together.
        EXPECT_EQ(AppendToJournal(journal, "second line\n", 1000).Error().code, std::errc::file_too_large);
    }
    ASSERT_TRUE(AppendToJournal(journal, "third\n", 1000));
    EXPECT_EQ(*ReadFile(journal), "first\nthird\n");
}

TEST(Files, FilesSetAsideAreAllKeptAndNotListed) {
    const TempFolder folder;
    const fs::path file = folder.Path() / "b";
    std::vector<fs::path> kept;
    for (const char* content : {"first", "second"}) {
        ASSERT_TRUE(WriteFile(file, content));
        // The same name is set aside twice, so the second file must be given a path that does not
        // overwrite the first.
        kept.push_back(*SetAside(file));
    }
    EXPECT_EQ(*ReadFile(kept[0]), "first");
    EXPECT_EQ(*ReadFile(kept[1]), "second");
    EXPECT_FALSE(ReadFile(file));
    // Removing a file that is already gone counts as success.
    EXPECT_TRUE(RemoveFile(file));

    for (const char* name : {"c", "a", "folder/d"}) ASSERT_TRUE(WriteFile(folder.Path() / name, ""));
    // The list is sorted, does not go into subfolders and omits the two files set aside above.
    EXPECT_THAT(ListFiles(folder.Path()), ElementsAre(folder.Path() / "a", folder.Path() / "c"));
}

TEST(Files, SafeNamesKeepEveryCharacterThatNeitherLeavesTheFolderNorBreaksTheName) {
    // Escapes are a percent sign and two capital hex digits. The percent sign is escaped too,
    // which keeps "a/b" (a%2Fb) apart from "a%2Fb" (a%252Fb). A lone "%" can then stand for the
    // empty text, since no other text yields it. A tilde is escaped before "new" or "damaged" but
    // kept in "~ 'ok'".
    const std::pair<std::string, std::string> cases[] = {
        {"Pic-01_512x512.v2.jpg", "Pic-01_512x512.v2.jpg"},
        {"puzzle_Over the Hills101.png", "puzzle_Over the Hills101.png"},
        {"Ça & 猫 (2), 100% #1 ~ 'ok'!.jpg", "Ça & 猫 (2), 100%25 #1 ~ 'ok'!.jpg"},
        {".hidden.", ".hidden."},
        {"", "%"},
        {"%", "%25"},
        {".", "%2E"},
        {"..", "%2E%2E"},
        {"../x", "..%2Fx"},
        {"a%2Fb", "a%252Fb"},
        {"a\tb\x7F\n", "a%09b%7F%0A"},
        {std::string("a\0b", 3), "a%00b"},
        {"x.jpg~new12", "x.jpg%7Enew12"},
        {"x~damaged", "x%7Edamaged"}};
    for (const auto& [text, name] : cases) EXPECT_EQ(SafeFileName(text), name) << text;
}

TEST(Files, EveryTextGetsAFileOfItsOwnInTheFolder) {
    std::string letters;
    // Each letter is three bytes in UTF-8, so this text is 6000 bytes long, far over the 200 that
    // a name may have.
    for (int i = 0; i < 2000; ++i) letters += "猫";
    const std::string escapes = "x" + std::string(3000, '/');
    // Bytes that follow a letter's first, with none before them: not UTF-8.
    const std::string tails = "x" + std::string(3000, '\x80');
    std::vector<std::string> texts = {"",
                                      "%",
                                      ".",
                                      "%2E",
                                      "..",
                                      "%2E%2E",
                                      "../x",
                                      "/etc/passwd",
                                      "a/b",
                                      "a%2Fb",
                                      "a%252Fb",
                                      "~new",
                                      "%7Enew",
                                      "a~new1",
                                      "b~damaged0",
                                      std::string("a\0b", 3),
                                      letters,
                                      letters + "x",
                                      escapes,
                                      escapes + "/",
                                      std::string(5000, '/'),
                                      tails,
                                      "y" + tails.substr(1)};
    // Whole texts that read as the names cut from the long ones.
    texts.push_back(SafeFileName(letters));
    // These names contain percent signs, which are escaped again, so they must not land on the
    // files of the long texts they came from.
    texts.push_back(SafeFileName(escapes));

    const TempFolder folder;
    for (const std::string& text : texts) {
        const std::string name = SafeFileName(text);
        EXPECT_LE(name.size(), 200u);
        ASSERT_TRUE(WriteFile(folder.Path() / name, text)) << text;
    }
    EXPECT_EQ(ListFiles(folder.Path()).size(), texts.size()) << "each a whole file of its own, in the folder";
    // Reading starts only after everything is written, so a text whose file was overwritten by a
    // later one shows up here.
    for (const std::string& text : texts) EXPECT_EQ(*ReadFile(folder.Path() / SafeFileName(text)), text) << text;

    // What comes before the fingerprint begins the text's escaped name, and ends at a whole letter or escape, where
    // the text has them. The cut backs off no further than a letter and an escape reach.
    std::string escapedSlashes = "x";
    for (int i = 0; i < 3000; ++i) escapedSlashes += "%2F";
    // Puts an escape just before the cut, followed by bytes that belong to no letter, so backing
    // off over those bytes runs into the escape.
    const std::string escapeThenTails = std::string(178, 'x') + "/" + std::string(100, '\x80');
    const struct {
        std::string text, escaped, next;
    } longTexts[] = {{letters, letters, "猫"},
                     {escapes, escapedSlashes, "%2F"},
                     {tails, tails, "\x80\x80\x80"},
                     {escapeThenTails, std::string(178, 'x') + "%2F" + std::string(100, '\x80'), "%2F\x80"}};
    for (const auto& [text, escaped, next] : longTexts) {
        const std::string name = SafeFileName(text);
        // "%%" marks where the fingerprint starts. Escaping cannot produce it, because a percent
        // sign there is followed by hex digits.
        const std::string kept = name.substr(0, name.rfind("%%"));
        EXPECT_TRUE(escaped.starts_with(kept)) << name;
        // The first piece dropped must be a whole letter or escape; a cut inside "%2F" would leave
        // "2F" or "F" here.
        EXPECT_EQ(escaped.substr(kept.size(), next.size()), next) << name;
        EXPECT_GE(name.size(), 200u - 3 - 2) << name;
    }
    EXPECT_TRUE(SafeFileName(letters + ".jpeg").ends_with(".jpeg")) << "keeps a short extension";
    // The letters after the dot are far too many for an extension, so the ".jpeg" in the middle is
    // not carried to the end.
    EXPECT_FALSE(SafeFileName(letters + ".jpeg" + letters).ends_with(".jpeg"));
}

TEST(Resources, AreFoundWithOrWithoutTheirExtensionAndOnlyInTheirFolder) {
    EXPECT_EQ(FindResource("sounds/click"), ResourceFolder() / "sounds/click.wav");
    EXPECT_TRUE(ReadResource("sounds/click.wav"));
    const std::string absolute = ResourceFolder() / "sounds/click.wav";
    // The absolute path names the very file found above and is still refused. "sounds/clic" shows
    // that the beginning of a name is not enough.
    for (const char* path : {"", "sounds", "sounds/clic", "../mosaria/sounds/click", absolute.c_str()})
        EXPECT_FALSE(ReadResource(path)) << path;
}

TEST(Preferences, ValuesKeepTheirKindThroughTheFileAndAFailedSaveIsMadeUpFor) {
    const TempFolder folder;
    Preferences written(folder.Path() / "preferences.json");
    written.SetInt("int", -3);
    // A whole number must still be a float after the file is read: asking for it as an int gives
    // the fallback 7.
    written.SetFloat("whole float", 2);
    written.SetFloat("float", 0.1f);
    written.SetString("text", "\"猫\"\n");
    written.SetInt("gone", 1);
    written.Remove("gone");
    {
        const LogCapture log;
        const FileFaults fullDisk([] { return true; });
        written.Save();
        written.SetInt("int", -3);
        written.Save();
        // Both saves fail, yet only one error is logged.
        EXPECT_EQ(log.Errors().size(), 1u);
    }
    // Nothing has changed since the failed saves, so this one writes only if the failure left the
    // values marked as unsaved.
    written.Save();

    const Preferences read(folder.Path() / "preferences.json");
    EXPECT_EQ(read.GetInt("int"), -3);
    EXPECT_EQ(read.GetFloat("whole float"), 2);
    EXPECT_EQ(read.GetInt("whole float", 7), 7);
    EXPECT_EQ(read.GetFloat("float"), 0.1f);
    EXPECT_EQ(read.GetString("text"), "\"猫\"\n");
    EXPECT_FALSE(read.Has("gone"));
}

TEST(Preferences, ADamagedFileIsSetAsideAndReported) {
    // The three cases are text cut short, valid JSON that is not an object, and an empty file.
    for (const char* damaged : {R"({"a": 1, "b)", "[1]", ""}) {
        const TempFolder folder;
        const fs::path file = folder.Path() / "preferences.json";
        ASSERT_TRUE(WriteFile(file, damaged));
        const LogCapture log;
        EXPECT_FALSE(Preferences(file).Has("a"));
        EXPECT_EQ(log.Errors().size(), 1u);
        EXPECT_FALSE(FileExists(file));
        // The file set aside is the folder's only entry, and its bytes must be unchanged.
        EXPECT_EQ(*ReadFile(fs::directory_iterator(folder.Path())->path()), damaged);
    }
}

}  // namespace
}  // namespace mosaria
