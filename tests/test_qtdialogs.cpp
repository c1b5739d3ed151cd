// SPDX-License-Identifier: GPL-3.0-or-later
// The system's own dialogs as the program asks through them: the save dialog
// asking before it replaces a file, and the desktop's opener telling when no
// program could show a file.
#include "platform/qtdialogs.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Calls the step with each modal window as it comes up, until the step says
// it is done with them.
void whileModal(const std::function<bool(QWidget &)> &step)
{
    auto *poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, step] {
        QWidget *modal = QApplication::activeModalWidget();
        if (modal && step(*modal))
            poll->deleteLater();
    });
    poll->start(10);
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace

class TestQtDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void saveAsksBeforeReplacingTheNameWithItsExtension_data();
    void saveAsksBeforeReplacingTheNameWithItsExtension();
    void openerTellsWhenNoProgramShowsTheFile_data();
    void openerTellsWhenNoProgramShowsTheFile();

private:
    QTemporaryDir m_home;
};

void TestQtDialogs::initTestCase()
{
    QVERIFY(m_home.isValid());
}

void TestQtDialogs::saveAsksBeforeReplacingTheNameWithItsExtension_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("replace");
    QTest::addColumn<QString>("chosen"); // empty: cancelled

    // "Untitled" accepted with Enter is "Untitled.txt", which holds a story.
    QTest::newRow("no: the story stays") << u"Untitled"_s << false << QString();
    QTest::newRow("yes: replaced") << u"Untitled"_s << true << u"Untitled.txt"_s;
    QTest::newRow("a new name asks nothing") << u"Story"_s << false << u"Story.txt"_s;
}

void TestQtDialogs::saveAsksBeforeReplacingTheNameWithItsExtension()
{
    QFETCH(QString, typed);
    QFETCH(bool, replace);
    QFETCH(QString, chosen);

    QTemporaryDir folder;
    writeFile(folder.filePath(u"Untitled.txt"_s), "yesterday's story\n");

    QStringList questions;
    bool nameTyped = false;
    bool entered = false;
    whileModal([&](QWidget &modal) {
        if (auto *box = qobject_cast<QMessageBox *>(&modal)) {
            questions.append(box->text());
            box->button(replace ? QMessageBox::Yes : QMessageBox::No)->click();
            return false;
        }
        auto *dialog = qobject_cast<QFileDialog *>(&modal);
        if (!dialog)
            return false;
        if (!nameTyped) {
            // Typed into the name field and confirmed with Enter, as a child does.
            dialog->setDirectory(folder.path());
            auto *name = dialog->findChild<QLineEdit *>(u"fileNameEdit"_s);
            if (!name)
                return false;
            name->setText(typed);
            // From a timer of its own: the question it may bring is modal,
            // and this poll must go on meanwhile.
            QTimer::singleShot(0, name, [name, &entered] {
                QTest::keyClick(name, Qt::Key_Return);
                entered = true;
            });
            nameTyped = true;
            return false;
        }
        if (!entered)
            return false;
        // After No the dialog stays for another name; this test is done.
        dialog->reject();
        return true;
    });

    QtDialogs dialogs;
    const QString path = dialogs.saveFileName(nullptr, u"Untitled"_s, u"Text File (*.txt)"_s);

    QCOMPARE(questions.size(), typed == u"Untitled" ? 1 : 0);
    if (!questions.isEmpty())
        QVERIFY2(questions.first().contains(u"Untitled.txt"_s), qPrintable(questions.first()));
    QCOMPARE(QFileInfo(path).fileName(), chosen);
    if (!chosen.isEmpty())
        QCOMPARE(QFileInfo(path).absolutePath(), QFileInfo(folder.path()).absoluteFilePath());
}

void TestQtDialogs::openerTellsWhenNoProgramShowsTheFile_data()
{
    QTest::addColumn<int>("openerExit");
    QTest::addColumn<int>("failures");

    QTest::newRow("a viewer showed it") << 0 << 0;
    // What xdg-open says when no program is set for the file's type.
    QTest::newRow("no viewer for PDFs") << 3 << 1;
}

void TestQtDialogs::openerTellsWhenNoProgramShowsTheFile()
{
    QFETCH(int, openerExit);
    QFETCH(int, failures);

    // A stand-in for the desktop's opener, first on the PATH, that notes the
    // file it was given.
    QTemporaryDir bin;
    const QString noted = bin.filePath(u"opened"_s);
    const QString opener = bin.filePath(u"xdg-open"_s);
    writeFile(opener, u"#!/bin/sh\nprintf '%s' \"$1\" > '%1.part'\nmv '%1.part' '%1'\nexit %2\n"_s
                          .arg(noted)
                          .arg(openerExit)
                          .toUtf8());
    QVERIFY(QFile::setPermissions(opener, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(bin.path()) + ':' + path);
    const auto restore = qScopeGuard([&] { qputenv("PATH", path); });

    const QString manual = m_home.filePath(u"Merrivox Manual Windows 1_8.pdf"_s);
    writeFile(manual, "%PDF-1.4\n");
    int failed = 0;
    QtDialogs dialogs;
    QVERIFY(dialogs.openUrl(QUrl::fromLocalFile(manual), [&failed] { ++failed; }));
    QTRY_VERIFY(QFile::exists(noted));
    QFile given(noted);
    QVERIFY(given.open(QIODevice::ReadOnly));
    QCOMPARE(QUrl(QString::fromUtf8(given.readAll())).toLocalFile(), manual);
    // What the opener says arrives once it ends; a success says nothing, so
    // give its end the time to arrive before looking.
    QTRY_COMPARE(failed, failures);
    QTest::qWait(200);
    QCOMPARE(failed, failures);
}

QTEST_MAIN(TestQtDialogs)
#include "test_qtdialogs.moc"
