/*
 * Builds four dialogs, one per data row, and measures whether the texts of their labels, check
 * boxes, radio buttons and lists fit the room they have. The rows carry functions that make a
 * dialog, so one test body serves them all.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <functional>
#include <memory>

#include "app/ui/AboutBox.h"
#include "settings/ui/CommunicationCostsDialog.h"
#include "settings/ui/DialogFrame.h"
#include "settings/ui/OptionsDialog.h"
#include "settings/ui/ServiceCostsDialog.h"
#include "tests/settings/ui/DialogFixture.h"
#include "tests/support/QtTestRegistry.h"

using DialogMaker = std::function<std::unique_ptr<QWidget>(DialogFixture&)>;
// Lets Qt carry the function type in a data column.
Q_DECLARE_METATYPE(DialogMaker)

// The places were made for a narrower font than the desktop's; no caption may be cut.
class CaptionFitTest : public QObject {
  Q_OBJECT

 private slots:
  void everyCaptionFitsItsPlace_data() {
    QTest::addColumn<DialogMaker>("make");
    // The value must have exactly the column's type, so the lambda is wrapped in DialogMaker.
    QTest::newRow("frmCCosts") << DialogMaker(
        [](DialogFixture& f) -> std::unique_ptr<QWidget> { return f.Make<CommunicationCostsDialog>(); });
    QTest::newRow("frmSCosts") << DialogMaker(
        [](DialogFixture& f) -> std::unique_ptr<QWidget> { return f.Make<ServiceCostsDialog>(); });
    QTest::newRow("frmOptions") << DialogMaker(
        [](DialogFixture& f) -> std::unique_ptr<QWidget> { return f.Make<OptionsDialog>(f.sources); });
    QTest::newRow("frmAbout") << DialogMaker(
        [](DialogFixture&) -> std::unique_ptr<QWidget> { return std::make_unique<AboutBox>(); });
  }

  void everyCaptionFitsItsPlace() {
    QFETCH(DialogMaker, make);
    // Declared before the dialog, the fixture is destroyed after it.
    DialogFixture f("EUR");
    const auto dialog = make(f);
    for (QWidget* w : dialog->findChildren<QWidget*>()) {
      // A wrapping label breaks its lines to its width, so its height is what can run out. Other
      // captions stand against their width.
      if (auto* label = qobject_cast<QLabel*>(w); label && label->wordWrap()) {
        QVERIFY2(label->heightForWidth(label->width()) <= label->height(), qPrintable(w->objectName()));
      } else if (qobject_cast<QLabel*>(w) || qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
        QVERIFY2(w->sizeHint().width() <= w->width(), qPrintable(w->objectName()));
      } else if (auto* list = qobject_cast<QComboBox*>(w)) {
        // An empty list would pass the loop below without measuring anything.
        QVERIFY(list->count() > 0);
        for (int i = 0; i < list->count(); ++i)
          QVERIFY2(QFontMetrics(list->font()).horizontalAdvance(list->itemText(i)) <= ListEntryRoom(*list),
                   qPrintable(list->objectName() + QLatin1Char(' ') + list->itemText(i)));
      }
    }
  }
};

REGISTER_QT_TEST(CaptionFitTest)
#include "CaptionFitTest.moc"
