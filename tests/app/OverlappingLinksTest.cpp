// Two links up at once: each connection is written when it ends, so the session log
// holds them out of the order they began. The window lists them by their start.
#include "ModelFixture.h"

namespace {

struct OverlappingLinks : ModelFixture {
  // ppp0 from 22:00 on 2 March to 02:00; ppp1 twice meanwhile; then both again on 3 March.
  // Every start 30 s earlier, and telephone costs, as the rows moved by a refresh keep them.
  void SetUp() override {
    auto& costs = settings.sections["Costs"];
    costs["sVersion"] = "1.70";
    costs["vAditionalConnectSeconds"] = "30";
    costs["bCommCosts"] = "True";
    costs["vCommConnect"] = "0.05";
    for (const char* rate : {"vCommRate1", "vCommRate2", "vCommRate3"}) costs[rate] = "0.1";
    AddSession(1998, 3, 2, 23, 0, 0, 1800, 1);
    AddSession(1998, 3, 3, 0, 30, 0, 1800, 2);
    AddSession(1998, 3, 2, 22, 0, 0, 4 * 3600, 3);
    AddSession(1998, 3, 3, 10, 0, 0, 1800, 4);
    AddSession(1998, 3, 3, 9, 0, 0, 3 * 3600, 5);
  }
  std::vector<std::string> StartColumn() const {
    std::vector<std::string> starts;
    for (std::size_t r = 1; r < model->Log().logGrid.Rows() && !model->Log().logGrid.Cell(r, 0).empty(); ++r)
      starts.push_back(model->Log().logGrid.Cell(r, 0));
    return starts;
  }
  std::vector<std::vector<std::string>> Grid() const {
    std::vector<std::vector<std::string>> rows;
    for (std::size_t r = 0; r < model->Log().logGrid.Rows(); ++r) rows.push_back(GridRow(r));
    return rows;
  }
};

TEST_F(OverlappingLinks, GridAndPeriodListTheConnectionsInTheOrderTheyBegan) {
  Start();
  EXPECT_EQ(StartColumn(),
            (std::vector<std::string>{"1998-03-02 21:59:30", "1998-03-02 22:59:30", "1998-03-03 00:29:30",
                                      "1998-03-03 08:59:30", "1998-03-03 09:59:30"}));
  model->Log().FromTextChanged("1998-03-03");
  model->Log().ToTextChanged("1998-03-03");
  model->Log().PeriodClicked();
  EXPECT_EQ(StartColumn(),
            (std::vector<std::string>{"1998-03-03 00:29:30", "1998-03-03 08:59:30", "1998-03-03 09:59:30"}));
  EXPECT_EQ(view.statistics.sessions, "3");
  EXPECT_EQ(view.statistics.periodStart, "1998-03-03");
}

// Update Log brings a connection that began before the last ones shown: the window
// shows what a new start of the program shows.
TEST_F(OverlappingLinks, UpdateLogPutsAnEarlierConnectionInItsPlace) {
  Start();
  AddSession(1998, 3, 3, 8, 0, 0, 5 * 3600, 6);
  AddSession(1998, 3, 3, 12, 30, 0, 600, 7);
  model->UpdateLog();
  const auto updated = Grid();
  const StatisticsTexts statistics = view.statistics;
  EXPECT_EQ(StartColumn(),
            (std::vector<std::string>{"1998-03-02 21:59:30", "1998-03-02 22:59:30", "1998-03-03 00:29:30",
                                      "1998-03-03 07:59:30", "1998-03-03 08:59:30", "1998-03-03 09:59:30",
                                      "1998-03-03 12:29:30"}));
  // The rows that made room keep their lengths and costs: 09:00 for three hours.
  EXPECT_EQ(GridRow(5)[1], "3:00:30");
  EXPECT_NE(GridRow(5)[4], "");
  Start();
  EXPECT_EQ(updated, Grid());
  EXPECT_EQ(statistics, view.statistics);
}

}  // namespace
