#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <memory>

#include "settings/ui/CommunicationCostsDialog.h"
#include "settings/ui/LinkChoicesDialog.h"
#include "settings/ui/OptionsDialog.h"
#include "settings/ui/ServiceCostsDialog.h"
#include "tests/settings/ui/DialogFixture.h"
#include "tests/support/QtTestRegistry.h"

namespace {

// One of the settings dialogs, open and active on the screen.
struct OpenDialog {
  DialogFixture f;
  std::unique_ptr<QDialog> dialog;
  QDialog* shown = nullptr;  // the dialog the test looks at: dialog, or the links' choice over it

  // kind: "service costs", "communication costs", "options" or "links" (the links'
  // choice opened from Options with the live source); switchedOff unchecks the
  // costs' Enabled box, option is the source's option Options chooses with the mouse.
  explicit OpenDialog(const QString& kind, bool switchedOff = false, const QString& option = QString()) {
    f.settings.servCostsOn = !switchedOff;
    f.settings.commCostsOn = !switchedOff;
    if (kind == QLatin1String("service costs")) dialog = f.Open<ServiceCostsDialog>();
    else if (kind == QLatin1String("communication costs")) dialog = f.Open<CommunicationCostsDialog>();
    else dialog = f.Open<OptionsDialog>(f.sources);
    shown = dialog.get();
    Activate();
    // On the round button: the option's text ends well short of its width.
    if (!option.isEmpty()) QTest::mouseClick(Widget(option), Qt::LeftButton, {}, QPoint(7, 8));
    if (kind == QLatin1String("links")) {
      auto& options = static_cast<OptionsDialog&>(*dialog);
      QTest::mouseClick(options.connectionSourceBox->linksButton, Qt::LeftButton);
      shown = options.linkChoicesDialog;
      if (!shown || !QTest::qWaitForWindowExposed(shown)) qFatal("the links' choice did not open");
      Activate();
    }
  }

  void Activate() const {
    shown->activateWindow();
    if (!QTest::qWaitForWindowActive(shown)) qWarning("the dialog did not become active");
  }
  QWidget* Widget(const QString& name) const { return shown->findChild<QWidget*>(name); }
};

// The roles a screen reader lets the user act on or that group such controls.
bool Interactive(const QAccessibleInterface& node) {
  switch (node.role()) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::List:
    case QAccessible::ListItem:
    case QAccessible::Table:
    case QAccessible::Cell:
    case QAccessible::Grouping: return true;
    default: return node.state().focusable;
  }
}

QString Describe(const QAccessibleInterface& node, const QString& path) {
  const QObject* object = node.object();
  return path + QLatin1Char(' ') + QString::number(node.role(), 16) + QLatin1Char(' ') +
         (object ? object->objectName() : QStringLiteral("(no object)"));
}

// The name a screen reader says: that of the labels the control is labelled by, else its
// own, unless that only repeats the value (a drop-down list's entry), as Qt gives it to a
// control nobody named. A group box's title labels all it holds and so names none.
QString SpokenName(QAccessibleInterface& node) {
  QStringList labels;
  for (const auto& [label, relation] : node.relations(QAccessible::Label))
    if (label && label->role() == QAccessible::StaticText) labels << label->text(QAccessible::Name).trimmed();
  labels.removeAll(QString());
  if (!labels.isEmpty()) return labels.join(QLatin1Char(' '));
  const QString name = node.text(QAccessible::Name).trimmed();
  const auto* widget = qobject_cast<const QWidget*>(node.object());
  const bool valueOnly =
      name == node.text(QAccessible::Value).trimmed() && !(widget && widget->accessibleName() == name);
  return valueOnly ? QString() : name;
}

// Walks the tree as a screen reader does, from child to child, and lists every shown
// control whose name is missing or only repeats its value (a list's chosen entry,
// a box's text), which is what the reader says of a control nobody named.
void FindUnnamed(QAccessibleInterface* node, const QString& path, QStringList& unnamed, int& controls) {
  if (!node || !node->isValid() || node->state().invisible) return;
  if (Interactive(*node)) {
    ++controls;
    if (SpokenName(*node).isEmpty()) unnamed << Describe(*node, path);
  }
  for (int i = 0; i < node->childCount(); ++i)
    FindUnnamed(node->child(i), path + QLatin1Char('/') + QString::number(i), unnamed, controls);
}

// The focus after each Tab (or Shift+Tab) from the focus there now, once round the dialog.
QStringList TabWalk(QDialog& dialog, Qt::Key key, qsizetype presses) {
  QStringList reached;
  for (qsizetype i = 0; i < presses; ++i) {
    QWidget* from = QApplication::focusWidget();
    QTest::keyClick(from ? from : &dialog, key);
    QWidget* now = QApplication::focusWidget();
    reached << (now ? now->objectName() : QStringLiteral("(none)"));
  }
  return reached;
}

// Every control Tab should reach: shown, switched on and taking the focus by Tab. Of a
// group of options only the chosen one is a stop, as on Windows; the arrows reach the others.
QStringList TabStops(const QDialog& dialog) {
  QStringList stops;
  for (const QWidget* w : dialog.findChildren<QWidget*>()) {
    if (!w->isVisible() || !w->isEnabled()) continue;
    const auto* option = qobject_cast<const QRadioButton*>(w);
    if (option && option->autoExclusive() ? option->isChecked() : bool(w->focusPolicy() & Qt::TabFocus))
      stops << w->objectName();
  }
  stops.sort();
  return stops;
}

}  // namespace

class DialogAccessibilityTest : public QObject {
  Q_OBJECT

 private slots:
  void screenReaderFindsANameForEveryControl_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("switchedOff");
    QTest::addColumn<QString>("option");
    QTest::newRow("service costs") << "service costs" << false << QString();
    QTest::newRow("communication costs") << "communication costs" << false << QString();
    QTest::newRow("options") << "options" << false << QString();
    QTest::newRow("options with the log path") << "options" << false << "optLogFiles";
    QTest::newRow("options with the live source") << "options" << false << "optNetworkManager";
    QTest::newRow("links") << "links" << false << "optNetworkManager";
  }
  void screenReaderFindsANameForEveryControl() {
    QFETCH(QString, kind);
    QFETCH(bool, switchedOff);
    QFETCH(QString, option);
    OpenDialog o(kind, switchedOff, option);
    QStringList unnamed;
    int controls = 0;
    FindUnnamed(QAccessible::queryAccessibleInterface(o.shown), QString(), unnamed, controls);
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral("; "))));
    // The walk went past every control the keyboard reaches, so it saw the dialog's.
    QVERIFY(controls >= TabStops(*o.shown).size());
  }

  // A box whose unit or meaning stands in a label beside it tells it in its description.
  void boxesDescribeTheUnitBesideThem_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("unit");
    QTest::newRow("flat rate") << "communication costs"
                               << "txtComCon"
                               << "€ / connection";
    QTest::newRow("default rate") << "communication costs"
                                  << "txtRate1"
                                  << "€ / min.";
    QTest::newRow("delayed rate") << "communication costs"
                                  << "txtRate3"
                                  << "€ / min.";
    QTest::newRow("delay") << "communication costs"
                           << "txtDelay"
                           << "min.";
    QTest::newRow("service connection") << "service costs"
                                        << "txtServCon"
                                        << "€";
    QTest::newRow("service data") << "service costs"
                                  << "txtServData"
                                  << "megabyte";
    QTest::newRow("connect time") << "options"
                                  << "txtAditionalConnectTime"
                                  << "seconds";
    QTest::newRow("time allowance") << "options"
                                    << "txtTimeAllowance"
                                    << "minutes";
    QTest::newRow("period start") << "options"
                                  << "txtPeriodStartDay"
                                  << "last";
    QTest::newRow("links to count") << "links"
                                    << "txtAlsoCount"
                                    << "separated by commas";
    QTest::newRow("links never to count") << "links"
                                          << "txtNeverCount"
                                          << "never counted";
    QTest::newRow("links button") << "options"
                                  << "cmdLinks"
                                  << "which links the recorder counts";
  }
  void boxesDescribeTheUnitBesideThem() {
    QFETCH(QString, kind);
    QFETCH(QString, box);
    QFETCH(QString, unit);
    DialogFixture f("€");
    std::unique_ptr<QDialog> dialog;
    if (kind == QLatin1String("service costs")) dialog = f.Make<ServiceCostsDialog>();
    else if (kind == QLatin1String("communication costs")) dialog = f.Make<CommunicationCostsDialog>();
    else if (kind == QLatin1String("links"))
      dialog = std::make_unique<LinkChoicesDialog>(LinkNamesTexts{}, f.boxes, nullptr);
    else dialog = f.Make<OptionsDialog>(f.sources);
    QWidget* w = dialog->findChild<QWidget*>(box);
    QVERIFY(w);
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(w);
    QVERIFY(node);
    const QString description = node->text(QAccessible::Description);
    QVERIFY2(description.contains(unit), qPrintable(description));
    QVERIFY(!node->text(QAccessible::Name).isEmpty());
  }

  void tabReachesEveryInputInOrder_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("switchedOff");
    QTest::addColumn<QString>("option");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("service costs") << "service costs" << false << QString()
                                   << QStringList{"chServ",      "txtServCon", "txtServPeriod", "cbServPeriod",
                                                  "txtServFlat", "cbServFlat", "txtServData",   "optWholeMinute",
                                                  "cmdOk",       "cmdCancel"};
    QTest::newRow("service costs switched off")
        << "service costs" << true << QString() << QStringList{"chServ", "cmdOk", "cmdCancel"};
    QTest::newRow("communication costs") << "communication costs" << false << QString()
                                         << QStringList{"chEnabled",          "txtComCon",   "optRate1",
                                                        "txtRate1",           "txtRate2",    "txtRate3",
                                                        "txtDelay",           "picRates",    "txtHolidayDate",
                                                        "cmdAddHoliday",      "lstHolidays", "cmdRemoveHoliday",
                                                        "cboHolidayRatesDay", "cmdOk",       "cmdCancel"};
    QTest::newRow("communication costs switched off")
        << "communication costs" << true << QString() << QStringList{"chEnabled", "cmdOk", "cmdCancel"};
    QTest::newRow("options") << "options" << false << QString() << QStringList{"txtAditionalConnectTime",
                                                                               "txtPeriodStartDay",
                                                                               "txtBudget",
                                                                               "txtDataAllowance",
                                                                               "cboDataUnit",
                                                                               "cboAllowanceBytes",
                                                                               "txtTimeAllowance",
                                                                               "optDriverLog",
                                                                               "cmdBrowse",
                                                                               "chkDesktopLook",
                                                                               "cmdOk",
                                                                               "cmdCancel"};
    QTest::newRow("options with the log path") << "options" << false << "optLogFiles"
                                               << QStringList{"txtAditionalConnectTime",
                                                              "txtPeriodStartDay",
                                                              "txtBudget",
                                                              "txtDataAllowance",
                                                              "cboDataUnit",
                                                              "cboAllowanceBytes",
                                                              "txtTimeAllowance",
                                                              "optLogFiles",
                                                              "txtLogFile",
                                                              "cmdBrowse",
                                                              "chkDesktopLook",
                                                              "cmdOk",
                                                              "cmdCancel"};
    // Chosen, the live source switches its Links button on, after the path's Browse.
    QTest::newRow("options with the live source") << "options" << false << "optNetworkManager"
                                                  << QStringList{"txtAditionalConnectTime",
                                                                 "txtPeriodStartDay",
                                                                 "txtBudget",
                                                                 "txtDataAllowance",
                                                                 "cboDataUnit",
                                                                 "cboAllowanceBytes",
                                                                 "txtTimeAllowance",
                                                                 "optNetworkManager",
                                                                 "cmdBrowse",
                                                                 "cmdLinks",
                                                                 "chkDesktopLook",
                                                                 "cmdOk",
                                                                 "cmdCancel"};
    QTest::newRow("links") << "links" << false << "optNetworkManager"
                           << QStringList{"txtAlsoCount", "txtNeverCount", "cmdOk", "cmdCancel"};
  }
  void tabReachesEveryInputInOrder() {
    QFETCH(QString, kind);
    QFETCH(bool, switchedOff);
    QFETCH(QString, option);
    QFETCH(QStringList, order);
    OpenDialog o(kind, switchedOff, option);
    QStringList sorted = order;
    sorted.sort();
    QCOMPARE(TabStops(*o.shown), sorted);  // the order leaves none out
    o.Widget(order.constFirst())->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), o.Widget(order.constFirst()));

    // Once round: every stop in order and back to the first.
    QStringList forward = order.mid(1);
    forward << order.constFirst();
    QCOMPARE(TabWalk(*o.shown, Qt::Key_Tab, order.size()), forward);
    // And back the other way.
    QStringList backward;
    for (auto it = order.crbegin(); it != order.crend(); ++it) backward << *it;
    QCOMPARE(TabWalk(*o.shown, Qt::Key_Backtab, order.size()), backward);
  }

  // A zone chosen by its swatch, without the focus, is where Tab then enters the options.
  void tabFollowsAnOptionChosenWithTheMouse() {
    OpenDialog o(QStringLiteral("communication costs"));
    auto& dialog = static_cast<CommunicationCostsDialog&>(*o.dialog);
    QTest::mouseClick(dialog.zoneSwatches[3], Qt::LeftButton);
    QVERIFY(dialog.zoneOptions[3]->isChecked());
    dialog.connectChargeBox->setFocus(Qt::TabFocusReason);
    // The options lie in the rows of their rates, so the third comes after the second rate.
    QCOMPARE(TabWalk(dialog, Qt::Key_Tab, 4), (QStringList{"txtRate1", "txtRate2", "optRate3", "txtRate3"}));
    QCOMPARE(TabWalk(dialog, Qt::Key_Backtab, 2), (QStringList{"optRate3", "txtRate2"}));
  }
};

REGISTER_QT_TEST(DialogAccessibilityTest)
#include "DialogAccessibilityTest.moc"
