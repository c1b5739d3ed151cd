// SPDX-License-Identifier: GPL-3.0-or-later
#include "documents/documentfile.h"
#include "platform/textarea.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using Encoding = DocumentFormat::Encoding;
using LineEnding = DocumentFormat::LineEnding;
using DocumentFile::ReadError;

namespace {

// Gives a marker text for a file that cannot be opened. A missing file therefore does not look
// like an empty one, and a failed comparison shows what happened.
QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(cannot open)");
}

// A failed check in here marks the test as failed but returns only from this helper; the calling
// test carries on with its next line.
void createFile(const QString &path, QByteArrayView bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes.data(), bytes.size()), bytes.size());
}

// Gives 256 bytes: the 255 values other than CR in rising order, then a final LF. A CR would be
// read as a line ending and saved as the file's most common one, and a missing final ending would
// be added, so neither file could come back byte for byte.
QByteArray everyByteButCR()
{
    QByteArray bytes;
    // The counter is an int because a char could not count up to 256 and the loop would not end.
    for (int b = 0; b < 256; ++b) {
        if (b != '\r')
            bytes += char(b);
    }
    return bytes + '\n';
}

} // namespace

class TestDocumentFile : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void decode_data();
    void decode();
    void encode_data();
    void encode();
    void windows1252GainingACharacterIsSavedAsUtf8();
    void readErrors_data();
    void readErrors();
    void failedWriteLeavesTheFileWhole_data();
    void failedWriteLeavesTheFileWhole();
    void saveSyncsTheFolderAfterTheRename();
    // Run by the test above in a process of its own, under strace.
    void writeOnce();
};

void TestDocumentFile::roundTrip_data()
{
    // "file" is what is opened and "saved" what must be written back. They differ only where
    // saving completes or evens out the line endings: no final ending, an empty file, a BOM alone
    // and mixed endings.
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("saved");
    QTest::addColumn<Encoding>("encoding");
    QTest::addColumn<LineEnding>("lineEnding");

    const QByteArray bom = "\xEF\xBB\xBF";
    const QByteArray utf8 = u"Grüße, 世界 😀 ‘quoted’\nline two\n"_s.toUtf8();

    QTest::newRow("UTF-8") << utf8 << utf8 << Encoding::Utf8 << LineEnding::LF;
    QTest::newRow("UTF-8 with BOM")
        << bom + utf8 << bom + utf8 << Encoding::Utf8WithBom << LineEnding::LF;
    // The length is given because the constructor would otherwise stop at the NUL and leave only
    // "a".
    QTest::newRow("UTF-8 with NUL")
        << QByteArray("a\0b\n", 4) << QByteArray("a\0b\n", 4) << Encoding::Utf8 << LineEnding::LF;
    // 0xE9 opens a three-byte sequence in UTF-8, but a line feed follows it. The bytes are thus
    // not UTF-8 and are read as Windows-1252, where 0xE9 is é.
    QTest::newRow("Windows-1252") << QByteArray("caf\xE9\n") << QByteArray("caf\xE9\n")
                                  << Encoding::Windows1252 << LineEnding::LF;
    QTest::newRow("CRLF") << QByteArray("one\r\ntwo\r\n") << QByteArray("one\r\ntwo\r\n")
                          << Encoding::Utf8 << LineEnding::CRLF;
    QTest::newRow("CR") << QByteArray("one\rtwo\r") << QByteArray("one\rtwo\r") << Encoding::Utf8
                        << LineEnding::CR;
    QTest::newRow("LF") << QByteArray("one\ntwo\n") << QByteArray("one\ntwo\n") << Encoding::Utf8
                        << LineEnding::LF;
    QTest::newRow("blank lines kept")
        << QByteArray("\r\n\r\none\r\n\r\n") << QByteArray("\r\n\r\none\r\n\r\n") << Encoding::Utf8
        << LineEnding::CRLF;
    // Saving ends the last line with the file's own kind of ending, here CRLF. By the same rule an
    // empty file is saved as a single LF.
    QTest::newRow("no final line ending")
        << QByteArray("one\r\ntwo") << QByteArray("one\r\ntwo\r\n") << Encoding::Utf8
        << LineEnding::CRLF;
    QTest::newRow("empty") << QByteArray() << QByteArray("\n") << Encoding::Utf8 << LineEnding::LF;
    QTest::newRow("BOM only") << bom << bom + '\n' << Encoding::Utf8WithBom << LineEnding::LF;
    // Values such as 0xFF make this invalid as UTF-8. It passes only if each of the other 255
    // values has a character of its own in the decoded text, including those Windows-1252 leaves
    // unassigned.
    QTest::newRow("every byte but CR")
        << everyByteButCR() << everyByteButCR() << Encoding::Windows1252 << LineEnding::LF;
    // One bad sequence decides for the whole file: even the valid ü is then read as two
    // Windows-1252 characters. The text looks wrong, but each byte returns unchanged, which
    // replacement characters could not achieve.
    QTest::newRow("invalid UTF-8 within UTF-8")
        << u"Grüße "_s.toUtf8() + "\xFF\xC0\xAF\xED\xA0\x80" + u" ½\n"_s.toUtf8()
        << u"Grüße "_s.toUtf8() + "\xFF\xC0\xAF\xED\xA0\x80" + u" ½\n"_s.toUtf8()
        << Encoding::Windows1252 << LineEnding::LF;
    // Three CRLF against one LF and one CR, so all five breaks are saved as CRLF. Only the most
    // common ending is remembered, not which line had which.
    QTest::newRow("mixed endings")
        << QByteArray("a\r\nb\nc\r\nd\re\r\n") << QByteArray("a\r\nb\r\nc\r\nd\r\ne\r\n")
        << Encoding::Utf8 << LineEnding::CRLF;
    // The three bytes are well-formed UTF-8, yet the file must be read as Windows-1252. U+FDD0
    // then does not appear in the decoded text, and the bytes still come back as they were.
    QTest::newRow("U+FDD0 in UTF-8")
        << QByteArray("a\xEF\xB7\x90z\n") << QByteArray("a\xEF\xB7\x90z\n") << Encoding::Windows1252
        << LineEnding::LF;
}

// Through the file, and through the file and the text area, as the editor
// opens and saves a document.
void TestDocumentFile::roundTrip()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, saved);
    QFETCH(Encoding, encoding);
    QFETCH(LineEnding, lineEnding);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    createFile(dir.filePath(u"document"_s), file);

    // Starts as an error, so finding None afterwards proves that read() set it.
    ReadError error = ReadError::CannotOpen;
    const auto decoded = DocumentFile::read(dir.filePath(u"document"_s), &error);
    QVERIFY(decoded);
    QCOMPARE(error, ReadError::None);
    QCOMPARE(decoded->format.encoding, encoding);
    QCOMPARE(decoded->format.lineEnding, lineEnding);

    // A copy, because write() takes the format by reference and can change its encoding. The
    // comparison after the first save shows that text which fits its encoding leaves the format
    // alone.
    DocumentFormat format = decoded->format;
    QVERIFY(DocumentFile::write(dir.filePath(u"direct"_s), decoded->text, format));
    QCOMPARE(contentsOf(dir.filePath(u"direct"_s)), saved);
    QCOMPARE(format, decoded->format);

    TextArea area;
    area.setText(decoded->text);
    // Compared before saving, so a character lost in the text area is told apart from one lost in
    // writing.
    QCOMPARE(area.Text(), decoded->text);
    QVERIFY(DocumentFile::write(dir.filePath(u"through the text area"_s), area.Text(), format));
    QCOMPARE(contentsOf(dir.filePath(u"through the text area"_s)), saved);
}

void TestDocumentFile::decode_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Encoding>("encoding");
    QTest::addColumn<LineEnding>("lineEnding");

    // Decoded text has one break character, CR, whatever the file used; the format keeps what is
    // needed to write the original ending back. Here "hi\r\n" becomes "hi\r" with CRLF remembered.
    QTest::newRow("BOM is not text") << QByteArray("\xEF\xBB\xBFhi\r\n") << u"hi\r"_s
                                     << Encoding::Utf8WithBom << LineEnding::CRLF;
    // Only the first BOM is taken as a mark. The second stays in the text as U+FEFF, so saving
    // writes both again.
    QTest::newRow("second BOM is text") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBFhi") << u"\uFEFFhi"_s
                                        << Encoding::Utf8WithBom << LineEnding::LF;
    // 0x80 and 0x9F become € and Ÿ as Windows-1252 has them. The five unassigned bytes 0x81, 0x8D,
    // 0x8F, 0x90 and 0x9D become the control characters of the same number, which lets them be
    // saved again.
    QTest::newRow("Windows-1252 letters and C1 controls")
        << QByteArray("caf\xE9 \x80\x81\x8D\x8F\x90\x9D\x9F\xFF")
        << u"café €\u0081\u008D\u008F\u0090\u009DŸÿ"_s << Encoding::Windows1252 << LineEnding::LF;
    QTest::newRow("overlong") << QByteArray("\xC0\xAF") << u"À¯"_s << Encoding::Windows1252
                              << LineEnding::LF;
    QTest::newRow("encoded surrogate")
        << QByteArray("\xED\xA0\x80") << u"í\u00A0€"_s << Encoding::Windows1252 << LineEnding::LF;
    // 0xC3 promises a second byte that the file does not have. The end of the input counts as an
    // error too, not as something to drop.
    QTest::newRow("truncated sequence")
        << QByteArray("ab\xC3") << u"abÃ"_s << Encoding::Windows1252 << LineEnding::LF;
    QTest::newRow("U+FDD1") << QByteArray("\xEF\xB7\x91") << u"ï·‘"_s << Encoding::Windows1252
                            << LineEnding::LF;
    // A BOM does not settle the encoding by itself. Since 0xFF makes the rest invalid, the mark's
    // three bytes are read as the characters ï»¿ and stay in the text.
    QTest::newRow("BOM before invalid UTF-8")
        << QByteArray("\xEF\xBB\xBF\xFF") << u"ï»¿ÿ"_s << Encoding::Windows1252 << LineEnding::LF;
    // In UTF-8 this is 2 + 30,000 × 7 = 210,002 bytes, and in the QString 2 + 30,000 × 3 = 90,002
    // units, as the emoji takes four bytes and two units. A character cut in two anywhere along
    // the way would show in the comparison.
    const QString longText = u"ab"_s + u"€😀"_s.repeated(30'000);
    QTest::newRow("long text of multi-byte characters")
        << longText.toUtf8() << longText << Encoding::Utf8 << LineEnding::LF;
    QTest::newRow("no line break")
        << QByteArray("abc") << u"abc"_s << Encoding::Utf8 << LineEnding::LF;
    // The first CR stands alone and the second belongs to the LF after it: one CR against two
    // CRLF, and three breaks in the text.
    QTest::newRow("CR then CRLF") << QByteArray("a\r\r\nb\r\n") << u"a\r\rb\r"_s << Encoding::Utf8
                                  << LineEnding::CRLF;
    // The three tie rows together fix the order of preference: LF, then CRLF, then CR. Each has
    // one break of either kind, so a change in the order of the comparisons shows up here.
    QTest::newRow("LF before CRLF on a tie")
        << QByteArray("a\r\nb\nc") << u"a\rb\rc"_s << Encoding::Utf8 << LineEnding::LF;
    QTest::newRow("LF before CR on a tie")
        << QByteArray("a\rb\nc") << u"a\rb\rc"_s << Encoding::Utf8 << LineEnding::LF;
    QTest::newRow("CRLF before CR on a tie")
        << QByteArray("a\rb\r\nc") << u"a\rb\rc"_s << Encoding::Utf8 << LineEnding::CRLF;
    // Two CR against one LF and one CRLF. The preference for LF applies to ties only and must not
    // override a higher count.
    QTest::newRow("most common CR")
        << QByteArray("a\rb\rc\nd\r\n") << u"a\rb\rc\rd\r"_s << Encoding::Utf8 << LineEnding::CR;
    // Only CR followed by LF is a pair. In the reverse order each is a break of its own, and the
    // one-to-one tie goes to LF.
    QTest::newRow("LF CR is two breaks")
        << QByteArray("a\n\rb") << u"a\r\rb"_s << Encoding::Utf8 << LineEnding::LF;
}

void TestDocumentFile::decode()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(Encoding, encoding);
    QFETCH(LineEnding, lineEnding);

    // Returns a result and not an optional: bytes that are not valid UTF-8 fall back to
    // Windows-1252, which has a character here for each byte value.
    const DocumentFile::Decoded decoded = DocumentFile::decode(bytes);
    QCOMPARE(decoded.text, text);
    QCOMPARE(decoded.format.encoding, encoding);
    QCOMPARE(decoded.format.lineEnding, lineEnding);
}

void TestDocumentFile::encode_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Encoding>("encoding");
    QTest::addColumn<LineEnding>("lineEnding");
    QTest::addColumn<QByteArray>("bytes");
    // The encoding left in the format after the call. It differs from the one asked for when the
    // text does not fit.
    QTest::addColumn<Encoding>("encodingUsed");

    QTest::newRow("new document") << u"one\rtwo"_s << Encoding::Utf8 << LineEnding::LF
                                  << QByteArray("one\ntwo\n") << Encoding::Utf8;
    QTest::newRow("empty CRLF") << QString() << Encoding::Utf8 << LineEnding::CRLF
                                << QByteArray("\r\n") << Encoding::Utf8;
    // A text that already ends in a break gets no other: two CR in, two CRLF out, so repeated
    // saving does not make a file grow.
    QTest::newRow("final break kept, not doubled")
        << u"a\r\r"_s << Encoding::Utf8 << LineEnding::CRLF << QByteArray("a\r\n\r\n")
        << Encoding::Utf8;
    QTest::newRow("BOM") << u"ü"_s << Encoding::Utf8WithBom << LineEnding::CR
                         << QByteArray("\xEF\xBB\xBF\xC3\xBC\r") << Encoding::Utf8WithBom;
    QTest::newRow("Windows-1252") << u"€ café\r"_s << Encoding::Windows1252 << LineEnding::CRLF
                                  << QByteArray("\x80 caf\xE9\r\n") << Encoding::Windows1252;
    // One character outside Windows-1252 moves the whole text to UTF-8 without a BOM. The é
    // changes from one byte to two, and the line ending stays CRLF.
    QTest::newRow("Windows-1252 cannot hold ő")
        << u"café ő"_s << Encoding::Windows1252 << LineEnding::CRLF << u"café ő\r\n"_s.toUtf8()
        << Encoding::Utf8;
    // Byte 0x80 means € in Windows-1252, so writing U+0080 as that byte would bring back a
    // different character. It has to count as not fitting.
    QTest::newRow("Windows-1252 cannot hold U+0080")
        << u"\u0080"_s << Encoding::Windows1252 << LineEnding::LF << QByteArray("\xC2\x80\n")
        << Encoding::Utf8;
}

void TestDocumentFile::encode()
{
    QFETCH(QString, text);
    QFETCH(Encoding, encoding);
    QFETCH(LineEnding, lineEnding);
    QFETCH(QByteArray, bytes);
    QFETCH(Encoding, encodingUsed);

    // Not const: encode() reports the encoding it used through this object, so the format can be
    // checked only after the bytes have been made.
    DocumentFormat format{encoding, lineEnding};
    QCOMPARE(DocumentFile::encode(text, format), bytes);
    QCOMPARE(format.encoding, encodingUsed);
    QCOMPARE(format.lineEnding, lineEnding);
}

void TestDocumentFile::windows1252GainingACharacterIsSavedAsUtf8()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"café.txt"_s);
    createFile(path, "caf\xE9\r\n");

    auto document = DocumentFile::read(path);
    QVERIFY(document);
    QCOMPARE(document->format.encoding, Encoding::Windows1252);
    // The decoded text ends in a break, so the new letter starts a second line without an ending.
    // Saving adds one, hence the final CRLF expected below.
    document->text += u"ő"_s;
    QVERIFY(DocumentFile::write(path, document->text, document->format));
    QCOMPARE(document->format.encoding, Encoding::Utf8);
    QCOMPARE(document->format.lineEnding, LineEnding::CRLF);
    QCOMPARE(contentsOf(path), u"café\r\nő\r\n"_s.toUtf8());

    // Read back to show that the change lasts: the file now opens as UTF-8, with the same format
    // that write() left in the document.
    const auto again = DocumentFile::read(path);
    QVERIFY(again);
    QCOMPARE(again->format, document->format);
    QCOMPARE(again->text, u"café\rő\r"_s);
}

void TestDocumentFile::readErrors_data()
{
    QTest::addColumn<QString>("name");
    // A file made at that name: the head, the unit that many times (none
    // made for -1), then the tail.
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<QByteArray>("unit");
    QTest::addColumn<qint64>("units");
    QTest::addColumn<QByteArray>("tail");
    QTest::addColumn<ReadError>("error");

    constexpr qint64 longest = TextLimit::LongestText;
    const QByteArray bom("\xEF\xBB\xBF");
    const QByteArray euro("\xE2\x82\xAC");
    QTest::newRow("missing") << u"missing"_s << QByteArray() << QByteArray() << qint64(-1)
                             << QByteArray() << ReadError::CannotOpen;
    QTest::newRow("folder") << u"."_s << QByteArray() << QByteArray() << qint64(-1) << QByteArray()
                            << ReadError::CannotOpen;
    // The largest file a text the editor holds can be saved as.
    QTest::newRow("longest text, three bytes a character")
        << u"big"_s << bom << euro << longest << QByteArray("\r\n") << ReadError::None;
    // The row above has 3 + 3 × longest + 2 bytes, which is the size limit: a UTF-16 unit takes at
    // most three bytes in UTF-8, and the BOM and a CRLF come on top. The full stop adds the one
    // byte that goes over.
    QTest::newRow("one byte too many")
        << u"big"_s << bom << euro << longest << QByteArray("\r\n.") << ReadError::TooLarge;
    QTest::newRow("longest text and its line ending")
        << u"big"_s << QByteArray() << QByteArray("a") << longest << QByteArray("\n")
        << ReadError::None;
    // Far below the limit in bytes, so here the number of characters decides. The row above also
    // decodes to longest + 1 characters and is accepted, because its last one is the final line
    // break.
    QTest::newRow("one character too many")
        << u"big"_s << QByteArray() << QByteArray("a") << longest + 1 << QByteArray()
        << ReadError::TooLarge;
}

void TestDocumentFile::readErrors()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, head);
    QFETCH(QByteArray, unit);
    QFETCH(qint64, units);
    QFETCH(QByteArray, tail);
    QFETCH(ReadError, error);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(name);
    // Only -1 means that no file is made; with 0 units there would still be one, holding head and
    // tail.
    if (units >= 0) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write(head + unit.repeated(units) + tail) >= 0);
    }

    ReadError got = ReadError::None;
    const auto decoded = DocumentFile::read(path, &got);
    QCOMPARE(got, error);
    QCOMPARE(decoded.has_value(), error == ReadError::None);
    // Expects one character for each unit and one for a tail, since "\r\n" and "\n" both become a
    // single CR. The BOM in the head is not counted. A new row that should succeed must keep to
    // this: a unit of one UTF-16 character and a tail that is one line ending.
    if (decoded)
        QCOMPARE(decoded->text.size(), units + (tail.isEmpty() ? 0 : 1));
}

void TestDocumentFile::failedWriteLeavesTheFileWhole_data()
{
    QTest::addColumn<bool>("readOnlyFolder");
    QTest::addColumn<QString>("name");

    QTest::newRow("new file in a read-only folder") << true << u"new.txt"_s;
    QTest::newRow("existing file in a read-only folder") << true << u"old.txt"_s;
    // Here the path given to write() is the folder itself, which still holds old.txt. The write
    // must fail without removing or replacing it.
    QTest::newRow("path of a folder") << false << u"folder"_s;
}

void TestDocumentFile::failedWriteLeavesTheFileWhole()
{
    QFETCH(bool, readOnlyFolder);
    QFETCH(QString, name);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.filePath(u"folder"_s);
    QVERIFY(QDir().mkdir(folder));
    const QString old = folder + u"/old.txt"_s;
    createFile(old, "old text\n");

    const QString path = readOnlyFolder ? folder + u'/' + name : dir.filePath(name);
    if (readOnlyFolder) {
        // Takes away the right to make or rename files in the folder, but leaves old.txt itself as
        // it was. A write that opened old.txt directly could still succeed, so that row also shows
        // that saving goes through a new file in the folder.
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner |
                                                  QFile::ReadGroup | QFile::ExeGroup |
                                                  QFile::ReadOther | QFile::ExeOther));
    }
    // Runs however the test ends, including a failed check or a skip. It is declared after the
    // temporary folder and so runs before that is removed, which needs the write permission back.
    const auto restore = qScopeGuard([&] {
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    });
    // Tries the folder instead of asking who is running: root can write despite the permissions,
    // and the test would then fail for a reason that has nothing to do with saving.
    if (readOnlyFolder) {
        QFile probe(folder + u"/probe"_s);
        if (probe.open(QIODevice::WriteOnly)) {
            probe.remove();
            QSKIP("the read-only folder can be written to (running as root?)");
        }
    }

    DocumentFormat format;
    QVERIFY(!DocumentFile::write(path, u"new text"_s, format));
    QCOMPARE(contentsOf(old), QByteArray("old text\n"));
    // Nothing new either, not even a half-written file beside it.
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{u"old.txt"_s});
}

void TestDocumentFile::saveSyncsTheFolderAfterTheRename()
{
    const QString strace = QStandardPaths::findExecutable(u"strace"_s);
    // Fails instead of skipping when strace is absent, so a machine set up incompletely does not
    // pass unnoticed.
    QVERIFY2(!strace.isEmpty(), "strace is installed by scripts/setup");
    QTemporaryDir dir;
    const QString document = dir.filePath(u"story.txt"_s);
    const QString log = dir.filePath(u"calls"_s);
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Tells the child where to write and marks it as the traced run; without this variable
    // writeOnce skips itself.
    environment.insert(u"MERRIVOX_WRITE_TO"_s, document);
    child.setProcessEnvironment(environment);
    // Starts this same program with writeOnce as the only test. -f follows its threads and child
    // processes too, -y prints the path behind each file descriptor, which the search below needs,
    // and -o keeps the calls apart from the test's own output.
    child.start(strace, {u"-f"_s, u"-qq"_s, u"-y"_s, u"-e"_s, u"trace=link,linkat,rename,renameat,renameat2,fsync"_s,
                         u"-o"_s, log, QCoreApplication::applicationFilePath(), u"writeOnce"_s});
    QVERIFY(child.waitForFinished(60000));
    const QString said = QString::fromLocal8Bit(child.readAllStandardError());
    if (child.exitCode() != 0 && said.contains(u"ptrace"_s))
        QSKIP(qPrintable(u"strace cannot trace here: "_s + said.trimmed()));
    // strace passes on the exit code of the program it ran, so a failed check in writeOnce fails
    // this test as well.
    QCOMPARE(child.exitCode(), 0);
    QFile calls(log);
    QVERIFY(calls.open(QIODevice::ReadOnly));
    const QString trace = QString::fromUtf8(calls.readAll());
    // The last call naming the document puts the replacing file in place.
    const qsizetype renamed = trace.lastIndexOf(u"story.txt"_s);
    const QString folder = u"fsync("_s;
    qsizetype synced = -1;
    // Keeps the position of the last fsync of the folder itself. Positions in the log stand for
    // the order of the calls. The angle brackets make the path match whole: "fsync(7</tmp/x>)"
    // counts for the folder /tmp/x, "fsync(7</tmp/x/new>)" does not. The canonical path is used
    // because strace shows the path with symbolic links resolved.
    for (qsizetype at = trace.indexOf(folder); at >= 0; at = trace.indexOf(folder, at + 1)) {
        const QString line = trace.mid(at, trace.indexOf(u'\n', at) - at);
        if (line.contains(u'<' + QFileInfo(dir.path()).canonicalFilePath() + u'>'))
            synced = at;
    }
    // Must come before the next check: with no rename found, renamed is -1 and any sync of the
    // folder would seem to come after it.
    QVERIFY2(renamed >= 0, qPrintable(trace));
    // A rename is sure to survive a power failure only once the folder holding the name has been
    // synced. A sync before the rename would not cover it.
    QVERIFY2(synced > renamed, qPrintable(trace));
}

void TestDocumentFile::writeOnce()
{
    // Qt Test also runs this slot in an ordinary run of the whole program, where the variable is
    // not set and there is nothing to trace.
    const QString path = qEnvironmentVariable("MERRIVOX_WRITE_TO");
    if (path.isEmpty())
        QSKIP("run by saveSyncsTheFolderAfterTheRename");
    // A new file, then the same file replaced.
    DocumentFormat format;
    // The first write creates the name and the second replaces it, which can take different system
    // calls; the trace therefore lists both the link and the rename family.
    QVERIFY(DocumentFile::write(path, u"Once upon a time\r"_s, format));
    QVERIFY(DocumentFile::write(path, u"Once upon a time there was a fox.\r"_s, format));
}

// Besides running all the tests, this main takes the name of a single test as an argument, which
// is how the traced child comes to run writeOnce alone.
QTEST_MAIN(TestDocumentFile)
#include "test_documentfile.moc"
