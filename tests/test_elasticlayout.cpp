// SPDX-License-Identifier: GPL-3.0-or-later
#include "elastic/elasticcontroltype.h"
#include "elastic/elasticerror.h"
#include "elastic/elasticlayout.h"
#include "elastic/elasticwindowcontrol.h"

#include <QMetaProperty>
#include <QTest>
#include <new>
#include <stdexcept>
#include <typeinfo>

using namespace Qt::StringLiterals;

// Checks the arithmetic that scales a window's controls, the record that holds one control's
// designed place, and the text made from a failure, all without showing a window. A layout row
// goes through ElasticLayout::percentages, whose result is compared and then handed to
// ElasticLayout::place with a record filled by its setters. The same record type is written again
// by property name through its meta-object. Failures travel as std::exception_ptr through
// describeElasticError and elasticErrorText; registering that type here lets a data table hold
// them.
Q_DECLARE_METATYPE(std::exception_ptr)

class ElasticLayoutTest final : public QObject
{
    Q_OBJECT

private slots:
    void layoutPass_data();
    void layoutPass();
    void textSizeZeroMeansDefault_data();
    void textSizeZeroMeansDefault();
    void propertiesReachTheirFields();
    void errorText_data();
    void errorText();
};

// Percentages are cut to whole numbers, and each scaled value is cut again. 1504 over 1003 is
// 149.95 %, kept as 149, so a left edge of 20 becomes 29.8 and ends as 29.
void ElasticLayoutTest::layoutPass_data()
{
    QTest::addColumn<QSize>("initial");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<bool>("resizeText");
    QTest::addColumn<QRect>("designed");
    QTest::addColumn<int>("textSize");
    QTest::addColumn<int>("type");
    QTest::addColumn<ElasticLayout::Percentages>("percent");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<int>("scaledTextSize"); // -1: text left alone

    using P = ElasticLayout::Percentages;
    const QSize design(1003, 787);
    const QRect button(20, 30, 155, 40);
    const int push = ElasticControlType::PushButton;

    QTest::newRow("opening size") << design << design << true << button << 20 << push
                                  << P{100, 100, 100} << button << 20;
    QTest::newRow("twice as wide: text follows the smaller side")
        << design << QSize(2006, 787) << true << button << 20 << push << P{200, 100, 100}
        << QRect(40, 30, 310, 40) << 20;
    QTest::newRow("about 150 %") << design << QSize(1504, 1180) << true << button << 20 << push
                                 << P{149, 149, 149} << QRect(29, 44, 230, 59) << 29;
    // Width and height scale apart: 155 at 59 % is 91.45, cut to 91, while 40 at 50 % is 20. Text
    // takes the smaller percentage, so 20 becomes 10.
    QTest::newRow("shrunk") << design << QSize(600, 400) << true << button << 20 << push
                            << P{59, 50, 50} << QRect(11, 15, 91, 20) << 10;
    // 1001 / 1003 is 99.8 %, kept as 99, so two missing pixels already move the left edge from 20
    // to 19. Rounding to the nearest percentage would give 100 and fail this row.
    QTest::newRow("two pixels short") << design << QSize(1001, 785) << true << button << 20 << push
                                      << P{99, 99, 99} << QRect(19, 29, 153, 39) << 19;
    // -20 at 149 % is -29.8, which integer division cuts to -29. Rounding down would give -30.
    QTest::newRow("left of the window truncates toward zero")
        << design << QSize(1504, 1180) << true << QRect(-20, -30, 155, 40) << 20 << push
        << P{149, 149, 149} << QRect(-29, -44, 230, 59) << 29;
    // The record turns a text size of 0 into 13, and 13 at 149 % is 19.37, cut to 19.
    QTest::newRow("system default text size")
        << design << QSize(1504, 1180) << true << button << 0 << push << P{149, 149, 149}
        << QRect(29, 44, 230, 59) << 19;
    // Switching text scaling off holds the text percentage at 100 and leaves the geometry scaling
    // as before.
    QTest::newRow("text scaling off") << design << QSize(1504, 1180) << false << button << 20
                                      << push << P{149, 149, 100} << QRect(29, 44, 230, 59) << 20;
    QTest::newRow("geometry-only control")
        << design << QSize(1504, 1180) << true << button << 20 << int(ElasticControlType::Other)
        << P{149, 149, 149} << QRect(29, 44, 230, 59) << -1;
    // An initial side of 0 cannot be divided by, so its percentage stays 100. That 100 is also the
    // smaller side, which keeps the text at 20 although the height grows.
    QTest::newRow("no initial width") << QSize(0, 787) << QSize(1504, 1180) << true << button << 20
                                      << push << P{100, 149, 100} << QRect(20, 44, 155, 59) << 20;
    QTest::newRow("no initial height")
        << QSize(1003, 0) << QSize(2006, 1180) << true << button << 20 << push << P{200, 100, 100}
        << QRect(40, 30, 310, 40) << 20;
}

void ElasticLayoutTest::layoutPass()
{
    QFETCH(QSize, initial);
    QFETCH(QSize, window);
    QFETCH(bool, resizeText);
    QFETCH(QRect, designed);
    QFETCH(int, textSize);
    QFETCH(int, type);
    QFETCH(ElasticLayout::Percentages, percent);
    QFETCH(QRect, rect);
    QFETCH(int, scaledTextSize);

    // The current size comes before the initial one; swapping them would turn growth into
    // shrinking. The result is also the input of place() below, so both steps are checked on the
    // same numbers.
    const ElasticLayout::Percentages actual =
        ElasticLayout::percentages(window, initial, resizeText);
    QCOMPARE(actual.width, percent.width);
    QCOMPARE(actual.height, percent.height);
    QCOMPARE(actual.text, percent.text);

    ElasticWindowControl control;
    control.setLeft(designed.left());
    control.setTop(designed.top());
    control.setWidth(designed.width());
    control.setHeight(designed.height());
    control.setTextSize(textSize);
    control.setControlType(type);
    const ElasticLayout::Placement placement = ElasticLayout::place(control, actual);
    QCOMPARE(placement.rect, rect);
    // place() returns no text size for a control whose text it leaves alone; -1 stands for that in
    // the table.
    QCOMPARE(placement.textSize.value_or(-1), scaledTextSize);
}

void ElasticLayoutTest::textSizeZeroMeansDefault_data()
{
    QTest::addColumn<int>("written");
    QTest::addColumn<int>("stored");

    QTest::newRow("system default") << 0 << 13;
    QTest::newRow("own size") << 20 << 20;
    QTest::newRow("smallest") << 1 << 1;
}

void ElasticLayoutTest::textSizeZeroMeansDefault()
{
    QFETCH(int, written);
    QFETCH(int, stored);

    // A record nobody has written to must already hold the default, not 0.
    QCOMPARE(ElasticWindowControl().TextSize(), 13);

    ElasticWindowControl bySetter;
    bySetter.setTextSize(written);
    QCOMPARE(bySetter.TextSize(), stored);

    ElasticWindowControl byProperty;
    const QMetaObject &meta = ElasticWindowControl::staticMetaObject;
    // Writing by name must go through the same conversion from 0 to 13 as the setter. An unknown
    // name gives an invalid property, whose write returns false and fails here.
    QVERIFY(meta.property(meta.indexOfProperty("TextSize")).writeOnGadget(&byProperty, written));
    QCOMPARE(byProperty.TextSize(), stored);
}

void ElasticLayoutTest::propertiesReachTheirFields()
{
    ElasticWindowControl control;
    const QMetaObject &meta = ElasticWindowControl::staticMetaObject;
    // Returns false for a missing property as well as for a refused write, so a renamed property
    // fails at its own line below.
    const auto write = [&](const char *name, const QVariant &value) {
        const int index = meta.indexOfProperty(name);
        return index >= 0 && meta.property(index).writeOnGadget(&control, value);
    };
    // The six numbers differ, so a property wired to another one's field shows up when the getters
    // are read.
    QVERIFY(write("Left", 1));
    QVERIFY(write("Top", 2));
    QVERIFY(write("Width", 3));
    QVERIFY(write("Height", 4));
    QVERIFY(write("TextSize", 5));
    QVERIFY(write("ControlType", 6));
    QVERIFY(write("NotARec", true));
    QVERIFY(write("Visible", true));

    QCOMPARE(control.Left(), 1);
    QCOMPARE(control.Top(), 2);
    QCOMPARE(control.Width(), 3);
    QCOMPARE(control.Height(), 4);
    QCOMPARE(control.TextSize(), 5);
    QCOMPARE(control.ControlType(), 6);
    QVERIFY(control.NotARec());
    QVERIFY(control.Visible());
}

void ElasticLayoutTest::errorText_data()
{
    QTest::addColumn<std::exception_ptr>("failure");
    QTest::addColumn<QString>("text");

    // Builds the expected text with plain line feeds; errorText() adapts them to the platform.
    const auto report = [](const QString &type, const QString &message) -> QString {
        return u"An Elastic Window error occurred.\n\nType: "_s + type + u"\nMessage: "_s +
               message + u"\n"_s;
    };

    QTest::newRow("missing control")
        << std::make_exception_ptr(
               ElasticError(ElasticErrorKind::NilObject, u"There is no control to add."_s))
        << report(u"Nil Object Exception"_s, u"There is no control to add."_s);
    QTest::newRow("index outside the list")
        << std::make_exception_ptr(ElasticError(ElasticErrorKind::OutOfBounds, u"No 5."_s))
        << report(u"Out Of Bounds Exception"_s, u"No 5."_s);
    QTest::newRow("failed cast") << std::make_exception_ptr(std::bad_cast())
                                 << report(u"Illegal Cast Exception"_s, u"std::bad_cast"_s);
    // std::out_of_range is a logic_error, not a runtime_error, and shares its heading with
    // ElasticErrorKind::OutOfBounds.
    QTest::newRow("range error") << std::make_exception_ptr(std::out_of_range("index 7"))
                                 << report(u"Out Of Bounds Exception"_s, u"index 7"_s);
    QTest::newRow("exhausted memory") << std::make_exception_ptr(std::bad_alloc())
                                      << report(u"Out Of Memory Exception"_s, u"std::bad_alloc"_s);
    QTest::newRow("other run-time failure")
        << std::make_exception_ptr(std::runtime_error("font engine gone"))
        << report(u"Runtime Exception"_s, u"font engine gone"_s);
    // An int has no what(), so the message stays empty, yet the line for it is still written.
    QTest::newRow("not an exception class")
        << std::make_exception_ptr(42) << report(u"Unknown Exception"_s, QString());
}

void ElasticLayoutTest::errorText()
{
    QFETCH(std::exception_ptr, failure);
    QFETCH(QString, text);
#ifdef Q_OS_WIN
    // On Windows the text is expected with carriage returns, so the table can stay the same for
    // every platform.
    text.replace(u"\n"_s, u"\r\n"_s);
#endif

    QCOMPARE(elasticErrorText(describeElasticError(failure)), text);
}

// No application object is created: the tests touch only values and meta-objects, no widgets.
QTEST_APPLESS_MAIN(ElasticLayoutTest)
#include "test_elasticlayout.moc"
