// SPDX-FileCopyrightText: Marrowleaf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engines/templates/templates.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "entries/diarywalk.h"
#include "entries/entryfiles.h"
#include "testutil.h"

using namespace marrowleaf;
using testutil::ReadFile;
using testutil::TempDir;
using testutil::WriteFile;

namespace {

const QDate kWednesday(2004, 2, 4);
const QDate kSunday(2004, 2, 8);

// The most specific template that is there applies: the tab's, the weekday's, then the general.
TEST(Templates, TheMostSpecificTemplateThatIsThereApplies) {
  const struct {
    const char* what;
    std::vector<std::string> files;
    QDate date;
    int tab;
    const char* applies;  // nullptr: none, the entry starts empty
  } cases[] = {
      {"none", {}, kWednesday, 0, nullptr},
      {"general", {"all.txt"}, kWednesday, 0, "all.txt"},
      {"another weekday's", {"all.txt", "sunday.txt"}, kWednesday, 0, "all.txt"},
      {"weekday", {"all.txt", "sunday.txt"}, kSunday, 0, "sunday.txt"},
      {"tab over weekday", {"all.txt", "sunday.txt", "tab-1.txt"}, kSunday, 1, "tab-1.txt"},
      {"another tab's", {"sunday.txt", "tab-1.txt"}, kSunday, 0, "sunday.txt"},
      {"weekday alone", {"wednesday.txt"}, kWednesday, 2, "wednesday.txt"},
      {"a folder in its place", {"all.txt", "tab-0.txt/"}, kWednesday, 0, "tab-0.txt"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    std::filesystem::create_directory(TemplateFolder(dir.path()));
    for (const std::string& file : c.files) {
      const std::string path = TemplateFolder(dir.path()) + '/' + file;
      std::filesystem::create_directories(std::filesystem::path(path).parent_path());
      if (file.back() != '/') WriteFile(path, "x");
    }
    const TemplateChoice choice = ApplyingTemplate(dir.path(), c.date, c.tab);
    ASSERT_EQ(choice.found, c.applies != nullptr);
    if (c.applies) {
      EXPECT_EQ(choice.path, TemplateFolder(dir.path()) + '/' + c.applies);
    }
  }
}

// The dates are the entry's own, in the locale's formats; weekday file names stay English.
TEST(Templates, PlaceholdersTakeTheEntrysDateInTheLocalesFormats) {
  const struct {
    const char* locale;
    const char* filled;
  } cases[] = {
      {"en_US", "Wednesday, February 4, 2004 | 2/4/2004 | Wednesday | 日記"},
      {"ja_JP", "2004年2月4日水曜日 | 2004/02/04 | 水曜日 | 日記"},
      {"de_DE", "Mittwoch, 4. Februar 2004 | 04.02.2004 | Mittwoch | 日記"},
  };
  const QString text = QStringLiteral("{date} | {date-short} | {weekday} | {tab}");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.locale);
    const QLocale locale(QString::fromLatin1(c.locale));
    EXPECT_EQ(FillTemplate(text, TemplateValuesFor(kWednesday, QStringLiteral("日記"), locale)),
              QString::fromUtf8(c.filled));
    EXPECT_EQ(TemplateSlotsFor(kWednesday, -1).front(), (TemplateSlot{TemplateKind::kWeekday, 3}));
    EXPECT_EQ(TemplateFileName(TemplateSlotsFor(kWednesday, -1).front()), "wednesday.txt");
  }
}

TEST(Templates, UnknownPlaceholdersAndFilledValuesStayAsWritten) {
  const TemplateValues values{QStringLiteral("D"), QStringLiteral("d"), QStringLiteral("W"),
                              QStringLiteral("{date}")};
  const struct {
    const char* text;
    const char* filled;
  } cases[] = {
      {"", ""},
      {"{mood} {Date} { date} {date", "{mood} {Date} { date} {date"},
      {"{{date}}", "{D}"},
      {"{tab}{date}", "{date}D"},  // a value is never filled again
      {"}{weekday}{", "}W{"},
      {"{{{{date-short}{", "{{{d{"},
      {"{date-short {date-shortest} {date-short}", "{date-short {date-shortest} d"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FillTemplate(QString::fromUtf8(c.text), values), QString::fromUtf8(c.filled))
        << c.text;
  }
}

// What the templates window marks: every brace that "create" leaves as it is written.
TEST(Templates, TheBracesLeftUnfilledAreNamed) {
  const struct {
    const char* text;
    std::vector<const char*> left;
  } cases[] = {
      {"{date} {tab}", {}},          {"{mood} {Date} {date }", {"{mood}", "{Date}", "{date }"}},
      {"{{date}}", {"{", "}"}},      {"{date\n}", {"{date", "}"}},
      {"}{weekday}{ ", {"}", "{ "}}, {"{a{b}", {"{a", "{b}"}},
  };
  for (const auto& c : cases) {
    const QString text = QString::fromUtf8(c.text);
    std::vector<QString> left;
    for (const auto& [start, length] : UnfilledBraces(text))
      left.push_back(text.mid(start, length));
    std::vector<QString> wanted;
    for (const char* w : c.left) wanted.push_back(QString::fromUtf8(w));
    EXPECT_EQ(left, wanted) << c.text;
  }
}

// A template comes from the diary alone: a link out of it, or a folder of templates that is a
// link, is never read (nor written through), whatever it leads to.
TEST(Templates, ATemplateIsReadOnlyAsARegularFileInsideTheDiary) {
  const struct {
    const char* what;
    std::function<void(const std::string& diary, const std::string& outside)> make;
    const char* error;  // nullptr: read
  } cases[] = {
      {"a file",
       [](const std::string& d, const std::string&) { WriteFile(d + "/templates/all.txt", "x"); },
       nullptr},
      {"a link to a file outside",
       [](const std::string& d, const std::string& o) {
         std::filesystem::create_symlink(o + "/secret", d + "/templates/all.txt");
       },
       "outside the diary"},
      {"a link to a device",
       [](const std::string& d, const std::string&) {
         std::filesystem::create_symlink("/dev/zero", d + "/templates/all.txt");
       },
       "outside the diary"},
      {"a link to an entry of the diary",
       [](const std::string& d, const std::string&) {
         std::filesystem::create_directories(d + "/2004/2");
         WriteFile(d + "/2004/2/4_0.txt", "x");
         std::filesystem::create_symlink("../2004/2/4_0.txt", d + "/templates/all.txt");
       },
       nullptr},
      {"a folder of templates that links out",
       [](const std::string& d, const std::string& o) {
         std::filesystem::remove(d + "/templates");
         WriteFile(o + "/all.txt", "x");
         std::filesystem::create_symlink(o, d + "/templates");
       },
       "is a link"},
      {"a folder of templates that links in",
       [](const std::string& d, const std::string&) {
         std::filesystem::remove(d + "/templates");
         std::filesystem::create_directories(d + "/mine");
         WriteFile(d + "/mine/all.txt", "x");
         std::filesystem::create_symlink("mine", d + "/templates");
       },
       "is a link"},
      {"a page",
       [](const std::string& d, const std::string&) {
         WriteFile(d + "/templates/all.txt", std::string(kTemplateLimit, '{'));
       },
       nullptr},
      {"more than a page",
       [](const std::string& d, const std::string&) {
         WriteFile(d + "/templates/all.txt", std::string(kTemplateLimit + 1, 'x'));
       },
       "a page, not a book"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    TempDir outside;
    WriteFile(outside / "secret", "-----BEGIN OPENSSH PRIVATE KEY-----");
    std::filesystem::create_directory(TemplateFolder(dir.path()));
    c.make(dir.path(), outside.path());
    const TemplateText read = ReadTemplate(dir.path(), TemplatePath(dir.path(), {}));
    EXPECT_EQ(read.ok, c.error == nullptr) << read.error;
    if (c.error != nullptr) {
      EXPECT_NE(read.error.find(c.error), std::string::npos) << read.error;
    }
    // "create": reported as a template that cannot be used, the entry starting empty.
    const NewEntryTemplate start =
        TemplateForNewEntry(dir.path(), kWednesday, 0, QStringLiteral("Diary"), QLocale::c());
    EXPECT_TRUE(start.choice.found);
    EXPECT_EQ(start.text.ok, c.error == nullptr);
    EXPECT_FALSE(start.text.text.contains(QStringLiteral("PRIVATE KEY")));
  }
}

TEST(Templates, ATemplateIsUtf8WithOrWithoutItsClosingNul) {
  const struct {
    const char* what;
    std::string bytes;
    bool ok;
    const char* text;
  } cases[] = {
      {"LF", "Slept:\nGrateful for:\n", true, "Slept:\nGrateful for:\n"},
      {"CR LF and NUL", std::string("a\r\nb\0", 5), true, "a\nb"},
      {"remains after the NUL", std::string("a\0bc", 4), true, "a"},
      {"byte order mark",
       "\xEF\xBB\xBF"
       "ä",
       true, "ä"},
      {"empty", "", true, ""},
      {"Latin-1", "\xE4", false, ""},
      {"Shift-JIS", "\x93\xfa\x8b\x4c", false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const TemplateText read = TemplateBytesToText(c.bytes);
    EXPECT_EQ(read.ok, c.ok);
    EXPECT_EQ(read.text, QString::fromUtf8(c.text));
    EXPECT_EQ(read.error.empty(), c.ok);
  }
}

TEST(Templates, AFolderOrAnUnreadableFileInItsPlaceIsAFailureThatSaysWhy) {
  TempDir dir;
  const std::string folder = TemplateFolder(dir.path());
  std::filesystem::create_directories(folder + "/all.txt");
  EXPECT_NE(ReadTemplate(dir.path(), folder + "/all.txt").error.find("not a regular file"),
            std::string::npos);
  EXPECT_TRUE(ReadTemplate(dir.path(), folder + "/sunday.txt").missing);
  REQUIRE_UNPRIVILEGED();
  WriteFile(folder + "/tab-0.txt", "x");
  ::chmod((folder + "/tab-0.txt").c_str(), 0);
  const TemplateText read = ReadTemplate(dir.path(), folder + "/tab-0.txt");
  EXPECT_FALSE(read.ok || read.missing);
  EXPECT_NE(read.error.find("Permission denied"), std::string::npos);
  // A folder that may not be searched hides whether a template is there: that is reported too.
  ::chmod(folder.c_str(), 0);
  EXPECT_TRUE(ApplyingTemplate(dir.path(), kSunday, 1).found);
}

// A new entry holds the text and its NUL, private in private folders; one that is there stays.
TEST(Templates, ANewEntryFromATemplateIsWrittenOnlyWhereNoneIs) {
  TempDir dir;
  const EntryKey key{2004, 2, 4, 0};
  const NewEntry made = CreateEntryWithText(dir.path(), key, "Slept:\r\n");
  EXPECT_TRUE(made.created && made.text.ok) << made.text.error;
  EXPECT_EQ(ReadFile(EntryPath(dir.path(), key)), std::string("Slept:\r\n\0", 9));
  EXPECT_EQ(testutil::Mode(EntryPath(dir.path(), key)), 0600u);
  EXPECT_EQ(testutil::Mode(MonthDirectory(dir.path(), 2004, 2)), 0700u);
  EXPECT_EQ(testutil::Mode(YearDirectory(dir.path(), 2004)), 0700u);
  EXPECT_FALSE(CreateEntryWithText(dir.path(), key, "other").created);
  EXPECT_EQ(ReadFile(EntryPath(dir.path(), key)), std::string("Slept:\r\n\0", 9));
  EXPECT_EQ(testutil::EntryCount(MonthDirectory(dir.path(), 2004, 2)), 1u);
  // Without a save directory nothing is made, but the entry counts as new, as without a text.
  const NewEntry nowhere = CreateEntryWithText(dir / "missing", key, "x");
  EXPECT_TRUE(nowhere.created);
  EXPECT_FALSE(nowhere.text.ok);
}

TEST(Templates, TemplatesAreSavedAtomicallyRemovedAndNeverTakenForDays) {
  TempDir dir;
  const TemplateSlot sunday{TemplateKind::kWeekday, 7};
  ASSERT_TRUE(SaveTemplate(dir.path(), sunday, QStringLiteral("Mass?\n{date}")).ok);
  EXPECT_EQ(ReadFile(TemplateFolder(dir.path()) + "/sunday.txt"), "Mass?\n{date}");
  EXPECT_EQ(testutil::Mode(TemplateFolder(dir.path()) + "/sunday.txt"), 0600u);
  EXPECT_EQ(testutil::Mode(TemplateFolder(dir.path())), 0700u);
  EXPECT_EQ(testutil::EntryCount(TemplateFolder(dir.path())), 1u);  // no temporary left
  EXPECT_EQ(ReadTemplate(dir.path(), TemplateFolder(dir.path()) + "/sunday.txt").text,
            QStringLiteral("Mass?\n{date}"));
  // The folder of templates holds no days: the walks over the diary pass it by.
  std::filesystem::create_directories(TemplateFolder(dir.path()) + "/2");
  WriteFile(TemplateFolder(dir.path()) + "/2/4_0.txt", "not an entry");
  int year = 0, month = 0, day = 0;
  EXPECT_FALSE(NearestDayWithEntry(dir.path(), 1, 2004, 2, 4, 1, year, month, day));
  ASSERT_TRUE(RemoveTemplate(dir.path(), sunday).ok);
  EXPECT_FALSE(ApplyingTemplate(dir.path(), kSunday, 0).found);
  // A template that links out of the diary is not written through.
  TempDir outside;
  WriteFile(outside / "t.txt", "theirs");
  std::filesystem::create_symlink(outside / "t.txt", TemplateFolder(dir.path()) + "/all.txt");
  EXPECT_FALSE(SaveTemplate(dir.path(), {}, QStringLiteral("mine")).ok);
  EXPECT_EQ(ReadFile(outside / "t.txt"), "theirs");
  EXPECT_FALSE(SaveTemplate(dir / "missing", {}, QStringLiteral("x")).ok);
  // Nor is a folder of templates that is a link.
  std::filesystem::remove_all(TemplateFolder(dir.path()));
  std::filesystem::create_symlink(outside.path(), TemplateFolder(dir.path()));
  const SaveOutcome through = SaveTemplate(dir.path(), sunday, QStringLiteral("mine"));
  EXPECT_FALSE(through.ok);
  EXPECT_NE(through.error.find("is a link"), std::string::npos) << through.error;
  EXPECT_FALSE(testutil::Exists(outside / "sunday.txt"));
  // A template is a page: a larger text is not saved.
  TempDir other;
  EXPECT_TRUE(SaveTemplate(other.path(), sunday, QString(kTemplateLimit, QLatin1Char('x'))).ok);
  EXPECT_FALSE(
      SaveTemplate(other.path(), sunday, QString(kTemplateLimit + 1, QLatin1Char('x'))).ok);
  EXPECT_EQ(ReadFile(TemplateFolder(other.path()) + "/sunday.txt").size(), kTemplateLimit);
}

}  // namespace
