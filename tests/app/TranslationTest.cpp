// The core's texts under an installed catalogue: every text the window shows, prints or
// copies arrives translated and whole, while the CSV export keeps its fixed form.
#include "platform/Translation.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "ModelFixture.h"
#include "app/core/Messages.h"
#include "output/ExportSessions.h"
#include "output/SessionsCsv.h"
#include "settings/BillingBoxTexts.h"
#include "support/TempDir.h"

namespace {

// clang-format off
const std::map<std::pair<std::string, std::string>, std::string> kTable = {
    {{"Export", "%1 connections saved as %2"}, "Als %2 gespeichert: %1 Verbindungen"},
    {{"Units", "%1 min"},                      "%1 Min."},
    {{"Settings", "last"},                     "letzter"},
};
// clang-format on

std::vector<std::string> asked;  // "context|text" of every text looked up

// A catalogue that knows a few texts by their context and marks every other one, so
// that a text put together from pieces shows where each piece begins and ends.
std::string Catalogue(const char* context, const char* text) {
  asked.push_back(std::string(context) + "|" + text);
  if (const auto found = kTable.find({context, text}); found != kTable.end()) return found->second;
  return "<<" + std::string(text) + ">>";
}

bool WasAsked(const std::string& context, const std::string& text) {
  return std::find(asked.begin(), asked.end(), context + "|" + text) != asked.end();
}

struct Translated : ModelFixture {
  void SetUp() override {
    asked.clear();
    InstallTranslation(&Catalogue);
  }
  // Other tests see English again, also after a failed check.
  void TearDown() override { InstallTranslation(nullptr); }
};

TEST_F(Translated, TheRefreshSaysItsStepsInTheCataloguesLanguage) {
  AddSession(1998, 3, 1, 12, 0, 0, 600);
  MainWindowPresenter& m = Start();
  statBar.texts.clear();
  m.UpdateLog();
  const std::vector<std::string> texts = StatusTexts();
  for (const char* step :
       {"<<Updating Log...>>", "<<Reading log..>>", "<<Analysing log..>>", "<<Updating user interface..>>"})
    EXPECT_NE(std::find(texts.begin(), texts.end(), step), texts.end()) << step;
  EXPECT_TRUE(WasAsked("Status", "Reading log.."));
}

TEST_F(Translated, ClearLogAsksAndTellsInTheCataloguesLanguage) {
  AddSession(1998, 3, 1, 12, 0, 0, 600);
  MainWindowPresenter& m = Start();
  boxes.shown.clear();
  m.ClearLog();
  EXPECT_EQ(Messages(), (std::vector<std::string>{"<<" + std::string(kClearLogQuestion) + ">>",
                                                  "<<" + std::string(kLogCleared) + ">>"}));
  EXPECT_TRUE(WasAsked("Messages", kClearLogQuestion));
}

TEST_F(Translated, AnUnreadableSettingIsToldByItsTranslatedNameAndItsStoredText) {
  settings.sections["Costs"] = {{"sVersion", "1.70"}, {"vCommRate1", "0,1,2"}};
  Start();
  ASSERT_FALSE(boxes.shown.empty());
  // The setting's name is one sentence with its zone in it; section, key and text as stored.
  EXPECT_EQ(boxes.shown[0].text,
            "<<This setting cannot be read:>>\n"
            "<<Communication costs: rate of zone 1>> (Costs/vCommRate1=\"0,1,2\")\n"
            "<<Until it is entered again in its dialog, the program counts it as not set.>>");
}

TEST_F(Translated, TheGridsHeadingsAndTheCopiedLabelsAreTranslated) {
  AddSession(1998, 3, 1, 12, 0, 0, 600);
  MainWindowPresenter& m = Start();
  EXPECT_EQ(m.Log().logGrid.Cell(0, 0), "<<Starting Time>>");
  EXPECT_EQ(m.Log().logGrid.Cell(0, 4), "<<Tele Com. Costs>>");
  EXPECT_EQ(m.Summary().summaryGrid.Cell(0, 0), "<<Month>>");
  EXPECT_EQ(m.Summary().summaryGrid.Cell(0, 1), "<<Usage>>");
  // The summary's minutes take the table's form, the number in its place.
  EXPECT_EQ(m.Summary().summaryGrid.Cell(1, 1), "10 Min.");

  m.ChoosePage(1);
  const std::string copied = m.CopyText();
  EXPECT_EQ(copied.rfind("<<Time period:>>\t", 0), 0u) << copied;
  EXPECT_NE(copied.find("\r\n<<Longest Connection:>>\t"), std::string::npos) << copied;
  EXPECT_NE(copied.find("\r\n<<Average Connection Time:>>\t10.0 Min.\r\n"), std::string::npos) << copied;
  EXPECT_NE(copied.find("\r\n<<Incomplete Packets>>\t"), std::string::npos) << copied;
  EXPECT_TRUE(WasAsked("Clipboard", "Number of Sessions:"));
}

TEST_F(Translated, TheExportsMessagesAreOneSentenceButItsCsvStaysAsItIs) {
  AddSession(1998, 3, 1, 12, 0, 0, 600);
  AddSession(1998, 3, 2, 12, 0, 0, 1200);
  MainWindowPresenter& m = Start();
  const PrintRange all{0, static_cast<std::int64_t>(m.Table().size()) - 1};

  const std::string missing = files.dir / "missing/out.csv";
  EXPECT_FALSE(ExportSessions(files.fs, boxes, missing, m.Table(), all));
  ASSERT_FALSE(boxes.shown.empty());
  EXPECT_EQ(boxes.shown.back().text,
            "<<The connections could not be saved as\r" + missing + "\r\r<<The folder does not exist.>>>>");

  const std::string path = files.dir / "out.csv";
  ASSERT_TRUE(ExportSessions(files.fs, boxes, path, m.Table(), all));
  const std::string csv = ReadFile(path);
  EXPECT_EQ(csv.rfind("index,start,end,length,seconds,transmitted,received,comm_cost,serv_cost,", 0), 0u) << csv;
  EXPECT_EQ(csv.find("<<"), std::string::npos) << csv;
  InstallTranslation(nullptr);
  EXPECT_EQ(csv, SessionsCsv(m.Table(), all.first, all.last));

  // A translation may put the values in another order.
  InstallTranslation(&Catalogue);
  EXPECT_EQ(ExportDoneText(path, 2), "Als " + path + " gespeichert: 2 Verbindungen");
  EXPECT_EQ(ExportDoneText(path, 1), "<<1 connection saved as " + path + ">>");
}

struct FillCase {
  const char* text;
  std::vector<std::string> arguments;
  const char* filled;
};

class Filling : public ::testing::TestWithParam<FillCase> {};

TEST_P(Filling, PutsEachArgumentWhereItsNumberStands) {
  const FillCase& c = GetParam();
  std::vector<std::string_view> views(c.arguments.begin(), c.arguments.end());
  std::string filled;
  switch (views.size()) {
    case 0: filled = Fill(c.text, {}); break;
    case 1: filled = Fill(c.text, {views[0]}); break;
    default: filled = Fill(c.text, {views[0], views[1]}); break;
  }
  EXPECT_EQ(filled, c.filled) << c.text;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Translation, Filling, ::testing::Values(
    FillCase{"%1 connections saved as %2", {"3", "/tmp/a.csv"}, "3 connections saved as /tmp/a.csv"},
    FillCase{"Als %2 gespeichert: %1",     {"3", "/tmp/a.csv"}, "Als /tmp/a.csv gespeichert: 3"},
    FillCase{"%1 % of the budget",         {"80"},              "80 % of the budget"},
    FillCase{"Budget %1 %",                {"80"},              "Budget 80 %"},
    FillCase{"100%",                       {},                  "100%"},
    FillCase{"%1 and %3",                  {"a", "b"},          "a and %3"},
    FillCase{"%1, then %1 again",          {"x"},               "x, then x again"},
    FillCase{"%1%2",                       {"%2", "b"},         "%2b"},
    FillCase{"%0 and %%1",                 {"a"},               "%0 and %a"}));
// clang-format on

}  // namespace

// The word for the month's last day is the user's, and the English one still holds.
TEST_F(Translated, TheLastDayIsTypedInEitherLanguage) {
  for (const char* typed : {"letzter", " Letzter ", "last", "LAST"}) {
    BillingBoxTexts texts;
    texts.periodStartDay = typed;
    const BillingTake take = TakeBillingTexts(texts, ".");
    ASSERT_TRUE(take.settings) << typed;
    EXPECT_EQ(take.settings->periodStartDay, 31) << typed;
  }
  BillingBoxTexts misspelt;
  misspelt.periodStartDay = "lezter";
  const BillingTake refused = TakeBillingTexts(misspelt, ".");
  EXPECT_FALSE(refused.settings);
  EXPECT_EQ(refused.invalidBox, BillingBox::PeriodStartDay);
}
