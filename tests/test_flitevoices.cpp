// SPDX-License-Identifier: GPL-3.0-or-later
// Flite's voices in the main window: their names read whole in the voice
// list, and a voice chosen under a name it once had is still the one chosen.

#include "platform/programfont.h"
#include "speechengine/flitesynthesizer.h"
#include "windowharness.h"

#include <QApplication>
#include <QFontInfo>
#include <QListWidget>
#include <QScrollBar>
#include <QStyle>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Flite's voices behind espeak-ng's many, so that the list scrolls as it
// does in the program.
QList<SpeechVoice> listedVoices()
{
    QList<SpeechVoice> voices = WindowHarness::threeVoices();
    for (int i = 0; i < 20; ++i)
        voices.append({u"other/%1"_s.arg(i), u"Other %1"_s.arg(i), u"xx"_s});
    const auto flite = FliteSynthesizer::create();
    if (flite)
        voices.append(flite->voices());
    return voices;
}

QByteArray prefsNaming(const QString &voice)
{
    return "25\n0\n" + voice.toUtf8() +
           "\nFalse\n&hFFFFFF\n&h000000\n&hFFFFFF\nEnglish\nHighlight Word\n";
}

} // namespace

class TestFliteVoices : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void namesReadWhole_data();
    void namesReadWhole();
    void aSavedOldNameKeepsItsVoice_data();
    void aSavedOldNameKeepsItsVoice();
};

void TestFliteVoices::initTestCase()
{
    // The list measured in the font the program shows it in.
    useProgramFont();
    QCOMPARE(QFontInfo(QApplication::font()).family(), u"Liberation Sans"_s);
}

void TestFliteVoices::namesReadWhole_data()
{
    QTest::addColumn<QSize>("content");

    QTest::newRow("design size") << WindowMain::DesignSize;
    QTest::newRow("1024x768 maximised") << QSize(1024, 700);
    QTest::newRow("1366x768 maximised") << QSize(1366, 700);
    QTest::newRow("1280x1024 maximised") << QSize(1280, 950);
    QTest::newRow("1920x1080 maximised") << QSize(1920, 1010);
    QTest::newRow("narrow and tall") << QSize(1003, 1000);
}

void TestFliteVoices::namesReadWhole()
{
    QFETCH(QSize, content);

    const QList<SpeechVoice> voices = listedVoices();
    QVERIFY(voices.size() > 23);
    WindowHarness h({1, true, voices, true});
    h.window.Open();
    h.window.showNormal();
    h.window.setContentSize(content);
    QTRY_COMPARE(h.window.content()->size(), content);
    QListWidget &list = *h.window.ListboxVoices;
    QVERIFY(list.verticalScrollBar()->isVisible());

    // The room a row's text has: the viewport less the item's margins.
    const int margin = list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1;
    const int room = list.viewport()->width() - 2 * margin;
    const QFontMetrics metrics(list.font());
    QStringList cut;
    for (int row = 0; row < list.count(); ++row) {
        const QString text = list.item(row)->text();
        if (!h.window.Voices.at(row + 1).identifier().startsWith(u"flite/"))
            continue;
        if (metrics.horizontalAdvance(text) > room)
            cut.append(u"\"%1\" needs %2, has %3"_s.arg(text)
                           .arg(metrics.horizontalAdvance(text))
                           .arg(room));
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u"; "_s)));
}

void TestFliteVoices::aSavedOldNameKeepsItsVoice_data()
{
    QTest::addColumn<QString>("saved");
    QTest::addColumn<QString>("identifier");

    // The names the list once showed.
    QTest::newRow("slt") << u"Flite slt, female, US"_s << u"flite/slt"_s;
    QTest::newRow("rms") << u"Flite rms, male, US"_s << u"flite/rms"_s;
    QTest::newRow("awb") << u"Flite awb, male, Scottish"_s << u"flite/awb"_s;
    QTest::newRow("kal16") << u"Flite kal16, male, US"_s << u"flite/kal16"_s;
    QTest::newRow("another letter case") << u"flite AWB, MALE, scottish"_s << u"flite/awb"_s;
    QTest::newRow("an espeak-ng voice") << u"French (France)"_s << u"roa/fr"_s;
    QTest::newRow("a name no voice has") << u"Flite awb, male"_s << u"gmw/en-US"_s;
}

void TestFliteVoices::aSavedOldNameKeepsItsVoice()
{
    QFETCH(QString, saved);
    QFETCH(QString, identifier);

    WindowHarness h({1, true, listedVoices(), true});
    {
        QFile file(h.prefsDir.filePath(u"Merrivox.prf"_s));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(prefsNaming(saved));
    }
    h.window.Open();
    const int row = h.window.ListboxVoices->currentRow();
    QVERIFY(row >= 0);
    QCOMPARE(h.window.Voices.at(row + 1).identifier(), identifier);
    // The setting names the voice as the list does now.
    QCOMPARE(h.window.settings.Voice(), h.window.ListboxVoices->item(row)->text());
}

QTEST_MAIN(TestFliteVoices)
#include "test_flitevoices.moc"
