// The dialogs with something to grow grow when the user makes them larger: the
// controls that can use the room get it, the others keep their places, and at the
// default size, which is also the least, every control is where it always was.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMap>
#include <QRadioButton>
#include <QTest>
#include <functional>
#include <memory>

#include "settings/ui/CommunicationCostsDialog.h"
#include "settings/ui/LinkChoicesDialog.h"
#include "settings/ui/OptionsDialog.h"
#include "settings/ui/ServiceCostsDialog.h"
#include "tests/settings/ui/DialogFixture.h"
#include "tests/support/QtTestRegistry.h"

namespace {

using GrowingDialogMaker = std::function<std::unique_ptr<QDialog>(DialogFixture&)>;
using FollowedEdges = QMap<QString, int>;  // object name to the Qt::Edges that follow the dialog's

bool OwnControl(const QWidget* w) {
  return !w->isWindow() && !w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_"));
}

// The dialog's own controls that are shown, Qt's inner parts of them left out.
QList<QWidget*> Controls(QWidget& dialog) {
  QList<QWidget*> controls = dialog.findChildren<QWidget*>();
  controls.removeIf([&dialog](const QWidget* w) { return !OwnControl(w) || !w->isVisibleTo(&dialog); });
  return controls;
}

// Where every control of the dialog is, the hidden ones too.
QMap<QWidget*, QRect> Places(QWidget& dialog) {
  QMap<QWidget*, QRect> places;
  for (QWidget* w : dialog.findChildren<QWidget*>())
    if (OwnControl(w)) places.insert(w, w->geometry());
  return places;
}

// Each control at its place of the default size, with the edges that follow the dialog's
// moved by as much as it grew.
void CheckPlaces(const QMap<QWidget*, QRect>& standard, QSize grows, const FollowedEdges& followers) {
  for (auto place = standard.cbegin(); place != standard.cend(); ++place) {
    const QWidget* w = place.key();
    const auto edges = static_cast<Qt::Edges>(followers.value(w->objectName(), 0));
    const auto by = [edges](Qt::Edge edge, int more) { return edges & edge ? more : 0; };
    const QRect r = place.value();
    const QRect expected(
        QPoint(r.left() + by(Qt::LeftEdge, grows.width()), r.top() + by(Qt::TopEdge, grows.height())),
        QPoint(r.right() + by(Qt::RightEdge, grows.width()), r.bottom() + by(Qt::BottomEdge, grows.height())));
    QVERIFY2(w->geometry() == expected, qPrintable(w->objectName()));
  }
}

// What a control covers: a label's box often runs on under its neighbour, its caption does not.
QRect Covered(const QWidget* w) {
  const auto* label = qobject_cast<const QLabel*>(w);
  if (!label || label->text().isEmpty() || label->wordWrap() || !(label->alignment() & Qt::AlignLeft))
    return w->geometry();
  return QRect(w->pos(), QSize(std::min(w->width(), label->sizeHint().width()), w->height()));
}

// No two controls side by side cover each other, each lies wholly inside its parent, and
// no caption is cut.
void CheckLaidOut(QWidget& dialog) {
  const QList<QWidget*> controls = Controls(dialog);
  for (QWidget* w : controls) {
    const QString name = w->objectName();
    QVERIFY2(w->parentWidget()->rect().contains(w->geometry()), qPrintable(name + QStringLiteral(" is cut")));
    if (const auto* label = qobject_cast<QLabel*>(w); label && label->wordWrap())
      QVERIFY2(label->heightForWidth(label->width()) <= label->height(), qPrintable(name));
    else if (qobject_cast<QLabel*>(w) || qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w))
      QVERIFY2(w->sizeHint().width() <= w->width(), qPrintable(name));
    for (QWidget* other : controls)
      if (other != w && other->parentWidget() == w->parentWidget())
        QVERIFY2(!Covered(w).intersects(Covered(other)),
                 qPrintable(name + QStringLiteral(" on ") + other->objectName()));
  }
}

void ResizeAndWait(QWidget& dialog, QSize size, QSize expected) {
  dialog.resize(size);
  QTRY_COMPARE(dialog.size(), expected);
  QApplication::processEvents();
}

}  // namespace

Q_DECLARE_METATYPE(GrowingDialogMaker)

class DialogGrowthTest : public QObject {
  Q_OBJECT

 private slots:
  void growsWhereItCanUseTheRoom_data() {
    QTest::addColumn<GrowingDialogMaker>("make");
    QTest::addColumn<QSize>("asked");  // how much larger the user drags it
    QTest::addColumn<QSize>("grows");  // how much larger it gets
    QTest::addColumn<FollowedEdges>("followers");
    const GrowingDialogMaker options = [](DialogFixture& f) -> std::unique_ptr<QDialog> {
      return f.Open<OptionsDialog>(f.sources);
    };
    const GrowingDialogMaker commCosts = [](DialogFixture& f) -> std::unique_ptr<QDialog> {
      return f.Open<CommunicationCostsDialog>();
    };
    const int widens = Qt::RightEdge, movesRight = Qt::LeftEdge | Qt::RightEdge;
    const int taller = Qt::BottomEdge, movesDown = Qt::TopEdge | Qt::BottomEdge;
    const FollowedEdges optionsFollowers = {
        {"fraConnectionTime", widens},  {"Label2", widens},     {"fraBilling", widens},
        {"fraConnectionsFrom", widens}, {"txtLogFile", widens}, {"cmdBrowse", movesRight},
        {"cmdLinks", movesRight},       {"cmdOk", movesRight},  {"cmdCancel", movesRight}};
    const FollowedEdges commFollowers = {{"fraHolidays", taller},           {"lstHolidays", taller},
                                         {"cmdRemoveHoliday", movesDown},   {"lblHolidayRatesDay", movesDown},
                                         {"cboHolidayRatesDay", movesDown}, {"cmdOk", movesDown},
                                         {"cmdCancel", movesDown}};
    QTest::newRow("frmOptions wider") << options << QSize(160, 0) << QSize(160, 0) << optionsFollowers;
    // Nothing there could use more height.
    QTest::newRow("frmOptions wider and taller") << options << QSize(90, 120) << QSize(90, 0) << optionsFollowers;
    // The boxes for the names take the room.
    const GrowingDialogMaker links = [](DialogFixture& f) -> std::unique_ptr<QDialog> {
      auto d = std::make_unique<LinkChoicesDialog>(LinkNamesTexts{"wwan0", "eth0"}, f.boxes, nullptr);
      d->show();
      if (!QTest::qWaitForWindowExposed(d.get())) qWarning("the dialog was not shown");
      return d;
    };
    const FollowedEdges linksFollowers = {
        {"lblLinksExplanation", widens}, {"lblAlsoCount", widens}, {"txtAlsoCount", widens}, {"lblNeverCount", widens},
        {"txtNeverCount", widens},       {"cmdOk", movesRight},    {"cmdCancel", movesRight}};
    QTest::newRow("frmLinks wider and taller") << links << QSize(200, 80) << QSize(200, 0) << linksFollowers;
    QTest::newRow("frmCCosts taller") << commCosts << QSize(0, 150) << QSize(0, 150) << commFollowers;
    // Nothing there could use more width.
    QTest::newRow("frmCCosts taller and wider") << commCosts << QSize(200, 60) << QSize(0, 60) << commFollowers;
    QTest::newRow("frmSCosts stays") << GrowingDialogMaker([](DialogFixture& f) -> std::unique_ptr<QDialog> {
      return f.Open<ServiceCostsDialog>();
    }) << QSize(100, 100) << QSize(0, 0)
                                     << FollowedEdges();
  }

  void growsWhereItCanUseTheRoom() {
    QFETCH(GrowingDialogMaker, make);
    QFETCH(QSize, asked);
    QFETCH(QSize, grows);
    QFETCH(FollowedEdges, followers);
    DialogFixture f;
    f.settings.commCostsOn = true;
    const auto dialog = make(f);
    const QSize standard = dialog->size();
    const QMap<QWidget*, QRect> standardPlaces = Places(*dialog);
    for (const QString& name : followers.keys()) QVERIFY2(dialog->findChild<QWidget*>(name), qPrintable(name));
    CheckLaidOut(*dialog);
    if (QTest::currentTestFailed()) return;

    ResizeAndWait(*dialog, standard + asked, standard + grows);
    CheckPlaces(standardPlaces, grows, followers);
    CheckLaidOut(*dialog);
    if (QTest::currentTestFailed()) return;

    // Back to the default size, everything where it was.
    ResizeAndWait(*dialog, standard, standard);
    CheckPlaces(standardPlaces, QSize(0, 0), followers);

    // Never smaller than that.
    QCOMPARE(dialog->minimumSize(), standard);
    ResizeAndWait(*dialog, standard - QSize(40, 40), standard);
    CheckPlaces(standardPlaces, QSize(0, 0), followers);
  }

  void aTallerDialogShowsMoreHolidays() {
    DialogFixture f;
    f.settings.commCostsOn = true;
    for (int day = 1; day <= 28; ++day) f.settings.holidays.yearly.push_back(static_cast<std::int16_t>(100 + day));
    const auto dialog = f.Open<CommunicationCostsDialog>();
    QListWidget* list = dialog->holidayList;
    const auto rowsInView = [list] { return list->indexAt(QPoint(4, list->viewport()->height() - 1)).row(); };
    const int rowsBefore = rowsInView();
    QVERIFY(rowsBefore > 0);
    const QSize standard = dialog->size();
    ResizeAndWait(*dialog, standard + QSize(0, 150), standard + QSize(0, 150));
    const int rowHeight = list->visualItemRect(list->item(0)).height();
    QVERIFY2(rowsInView() >= rowsBefore + 150 / rowHeight - 1, qPrintable(QString::number(rowsInView())));
  }
};

REGISTER_QT_TEST(DialogGrowthTest)
#include "DialogGrowthTest.moc"
