// The window under a catalogue whose texts are wider than the English.
#include <QCoreApplication>
#include <QTranslator>
#include <iterator>
#include <vector>

#include "WindowFixture.h"
#include "tests/support/QtTestRegistry.h"

namespace {

// A catalogue with the German captions of the period frame, wider than the English.
class GermanPeriodCaptions final : public QTranslator {
 public:
  QString translate(const char* context, const char* source, const char*, int) const override {
    if (qstrcmp(context, "PeriodFrame") != 0) return {};
    if (qstrcmp(source, "View whole log") == 0) return QString::fromUtf8("Gesamtes Protokoll");
    if (qstrcmp(source, "End of log") == 0) return QString::fromUtf8("Protokollende");
    return {};
  }
  bool isEmpty() const override { return false; }
};

}  // namespace

class TranslatedLayoutTest : public QObject {
  Q_OBJECT

 private slots:
  // The period frame's controls stay where they were designed in English; a wider
  // translated caption moves those after it instead of being cut or overlapped.
  void thePeriodFrameMakesRoomForWiderCaptions() {
    std::vector<QRect> english;
    int englishWidth = 0;
    {
      WindowFixture f;
      f.WriteAdapter("1");
      QVERIFY(f.Start());
      PeriodFrame* period = f.window().PeriodControlsFrame();
      for (QWidget* w : {static_cast<QWidget*>(period->wholeLogOption), static_cast<QWidget*>(period->endOfLogBox)})
        english.push_back(w->geometry());
      englishWidth = period->minimumWidth();
      QCOMPARE(english[0], QRect(10, 9, 110, 20));
      QCOMPARE(english[1], QRect(440, 9, 82, 20));
    }
    GermanPeriodCaptions german;
    QVERIFY(QCoreApplication::installTranslator(&german));
    WindowFixture f;
    f.WriteAdapter("1");
    const bool started = f.Start();
    QCoreApplication::removeTranslator(&german);
    QVERIFY(started);
    PeriodFrame* period = f.window().PeriodControlsFrame();
    QCOMPARE(period->wholeLogOption->text(), QStringLiteral("Gesamtes Protokoll"));
    const QWidget* const row[] = {period->wholeLogOption, period->periodOption, period->fromBox,
                                  period->toLabel,        period->toBox,        period->endOfLogBox};
    for (std::size_t n = 0; n < std::size(row); ++n) {
      const QWidget* w = row[n];
      QVERIFY2(w->width() >= w->sizeHint().width() || qobject_cast<const QLineEdit*>(w), qPrintable(w->objectName()));
      if (n > 0) QVERIFY2(row[n - 1]->geometry().right() < w->x(), qPrintable(w->objectName()));
      QVERIFY2(w->geometry().right() < period->width(), qPrintable(w->objectName()));
    }
    QCOMPARE(period->fromBox->width(), 90);
    QVERIFY(period->minimumWidth() > englishWidth);
  }
};

REGISTER_QT_TEST(TranslatedLayoutTest)
#include "TranslatedLayoutTest.moc"
