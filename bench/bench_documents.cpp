// SPDX-License-Identifier: GPL-3.0-or-later
// Document figures: opening a 5 MB text (read, decode, into the text area
// until it is painted) and saving it (out of the text area, encode, write),
// in UTF-8 and in Windows-1252; how opening and typing grow with the text's
// size, which sets the longest text the editor takes; opening and pasting
// many short lines; and what one long paragraph costs at rest and per key.
#include "core/textlimit.h"
#include "documents/document.h"
#include "documents/documentfile.h"
#include "platform/qtdialogs.h"
#include "platform/textarea.h"
#include "settings/editorsettings.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <ctime>
#include <sys/resource.h>
#include <map>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr qsizetype documentBytes = 5 * 1024 * 1024;

QTemporaryDir *g_dir = nullptr;
TextArea *g_area = nullptr;
std::map<std::string, std::string> g_summary;

// Prose as people write it: the licence texts every Debian system has, in
// lines of at most 72 characters and paragraphs, with a sprinkling of words
// that are not ASCII (all of them held by Windows-1252).
QString prose(qsizetype documentBytes = documentBytes)
{
    QStringList words;
    const QDir licences(u"/usr/share/common-licenses"_s);
    for (const QFileInfo &info : licences.entryInfoList(QDir::Files, QDir::Name)) {
        QFile file(info.filePath());
        if (file.open(QIODevice::ReadOnly))
            words += QString::fromLatin1(file.readAll())
                         .split(QRegularExpression(u"\\s+"_s), Qt::SkipEmptyParts);
    }
    words.removeIf([](const QString &w) {
        return std::any_of(w.begin(), w.end(), [](QChar c) { return c.unicode() > 0x7E; });
    });
    if (words.isEmpty())
        words = {u"The"_s,  u"quick"_s, u"brown"_s, u"fox"_s, u"jumps"_s,
                 u"over"_s, u"the"_s,   u"lazy"_s,  u"dog."_s};
    const QStringList accented = {u"café"_s, u"naïve"_s, u"“quoted”"_s, u"déjà"_s,
                                  u"€5"_s,   u"Zoë’s"_s, u"façade"_s,   u"—"_s};

    QString text;
    text.reserve(documentBytes + 100);
    qsizetype lineLength = 0;
    int linesInParagraph = 0;
    for (qsizetype i = 0; text.size() < documentBytes; ++i) {
        const QString &word =
            i % 37 == 36 ? accented[(i / 37) % accented.size()] : words[i % words.size()];
        if (lineLength + 1 + word.size() > 72) {
            text += u'\r';
            lineLength = 0;
            if (++linesInParagraph == 3 + int(i % 7)) {
                text += u'\r';
                linesInParagraph = 0;
            }
        } else if (lineLength > 0) {
            text += u' ';
            ++lineLength;
        }
        text += word;
        lineLength += word.size();
    }
    return text + u'\r';
}

QString documentPath(DocumentFormat::Encoding encoding)
{
    return g_dir->filePath(encoding == DocumentFormat::Encoding::Windows1252
                               ? u"prose windows-1252.txt"_s
                               : u"prose utf-8.txt"_s);
}

const char *nameOf(DocumentFormat::Encoding encoding)
{
    return encoding == DocumentFormat::Encoding::Windows1252 ? "Windows-1252" : "UTF-8";
}

bool writeDocuments()
{
    const QString text = prose();
    for (auto encoding : {DocumentFormat::Encoding::Utf8, DocumentFormat::Encoding::Windows1252}) {
        DocumentFormat format{encoding, DocumentFormat::LineEnding::LF};
        if (!DocumentFile::write(documentPath(encoding), text, format) ||
            format.encoding != encoding)
            return false;
    }
    return true;
}

class PaintWatch final : public QObject
{
public:
    explicit PaintWatch(QWidget *widget) { widget->installEventFilter(this); }

    // Processes events until the widget has been painted once more.
    void waitForPaint()
    {
        m_painted = false;
        while (!m_painted)
            QCoreApplication::processEvents();
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            m_painted = true;
        return false;
    }

private:
    bool m_painted = false;
};

std::string milliseconds(double seconds)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.0f ms", seconds * 1000);
    return text;
}

void summarise(benchmark::State &state, const std::string &what, double seconds, const char *target)
{
    state.counters["ms"] = seconds * 1000;
    g_summary[what] = milliseconds(seconds) + " (target <= " + target + ")";
}

void BM_Open(benchmark::State &state, DocumentFormat::Encoding encoding)
{
    const QString path = documentPath(encoding);
    PaintWatch watch(g_area->viewport());
    double total = 0;
    for (auto _ : state) {
        g_area->setText(u"The document that was open before."_s);
        watch.waitForPaint();

        QElapsedTimer timer;
        timer.start();
        const auto document = DocumentFile::read(path);
        if (!document) {
            state.SkipWithError("the document cannot be read");
            return;
        }
        g_area->setText(document->text);
        watch.waitForPaint();
        const double seconds = double(timer.nsecsElapsed()) / 1e9;
        state.SetIterationTime(seconds);
        total += seconds;
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * QFileInfo(path).size());
    summarise(state, std::string("open 5 MB ") + nameOf(encoding), total / state.iterations(),
              "1000 ms");
}

void BM_Save(benchmark::State &state, DocumentFormat::Encoding encoding)
{
    const auto document = DocumentFile::read(documentPath(encoding));
    if (!document || document->format.encoding != encoding) {
        state.SkipWithError("the document does not read back in its encoding");
        return;
    }
    g_area->setText(document->text);
    const QString path = g_dir->filePath(u"saved.txt"_s);
    double total = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        DocumentFormat format = document->format;
        if (!DocumentFile::write(path, g_area->Text(), format)) {
            state.SkipWithError("the document cannot be written");
            return;
        }
        const double seconds = double(timer.nsecsElapsed()) / 1e9;
        state.SetIterationTime(seconds);
        total += seconds;
    }
    summarise(state, std::string("save 5 MB ") + nameOf(encoding), total / state.iterations(),
              "500 ms");
}

// The file format alone, without the text area.
void BM_ReadAndDecode(benchmark::State &state, DocumentFormat::Encoding encoding)
{
    const QString path = documentPath(encoding);
    for (auto _ : state)
        benchmark::DoNotOptimize(DocumentFile::read(path));
}

void BM_EncodeAndWrite(benchmark::State &state, DocumentFormat::Encoding encoding)
{
    const auto document = DocumentFile::read(documentPath(encoding));
    const QString path = g_dir->filePath(u"saved.txt"_s);
    for (auto _ : state) {
        DocumentFormat format = document->format;
        benchmark::DoNotOptimize(DocumentFile::write(path, document->text, format));
    }
}

// An editor as the window has it: the text area and the document, whose
// undo history takes a snapshot before every key.
struct Editor
{
    Editor()
        : document(Document::Window{window, memo, undoButton, settings, dialogs, [] {}})
    {
        memo.setKeyDownHandler(
            [this](QKeyEvent *) { return document.EditFieldMemo_KeyDown(); });
        QObject::connect(&memo, &TextArea::TextChange, &memo,
                         [this] { document.EditFieldMemo_TextChange(); });
        window.resize(800, 600);
        memo.resize(800, 600);
        window.show();
        window.activateWindow();
        memo.setFocus();
        watch.waitForPaint();
    }

    // Types keys at each offset, each timed from its press until it is
    // painted. False when a key was refused (it would time the caret's blink).
    bool type(std::initializer_list<qint64> offsets, int keysEach, std::vector<double> &ms)
    {
        for (const qint64 at : offsets) {
            memo.setSelStart(at);
            watch.waitForPaint();
            for (int i = 0; i < keysEach; ++i) {
                const qint64 before = memo.TextLength();
                QElapsedTimer timer;
                timer.start();
                QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, u"a"_s);
                QApplication::sendEvent(&memo, &press);
                watch.waitForPaint();
                ms.push_back(double(timer.nsecsElapsed()) / 1e6);
                if (memo.TextLength() != before + 1)
                    return false;
            }
        }
        return true;
    }

    QWidget window;
    TextArea memo{&window};
    QPushButton undoButton{&window};
    EditorSettings settings;
    QtDialogs dialogs;
    Document document;
    PaintWatch watch{memo.viewport()};
};

double processCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// A text of the given millions of characters opened into an editor, then 20
// keys typed at its end and 20 in its middle. At the longest text the editor
// takes, the text leaves room for the keys; past it, only opening is timed
// (Open would refuse it; here it is read as Open reads it), to show how far
// the limit stands from trouble.
void BM_TextSize(benchmark::State &state)
{
    const qsizetype millions = state.range(0);
    constexpr int keysTyped = 40;
    const bool typing = millions * 1'000'000 <= TextLimit::LongestText;
    const qsizetype length =
        // Less the line break saving adds at the end.
        typing ? std::min<qsizetype>(millions * 1'000'000, TextLimit::LongestText - keysTyped - 1)
               : millions * 1'000'000;
    const QString path = g_dir->filePath(u"sized.txt"_s);
    DocumentFormat utf8;
    if (!DocumentFile::write(path, prose(length).first(length), utf8)) {
        state.SkipWithError("the document cannot be written");
        return;
    }
    Editor editor;
    std::vector<double> opens;
    std::vector<double> keys;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        // As Open does, but past the size Open takes, to see where the limit stands.
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            state.SkipWithError("the document does not open");
            return;
        }
        editor.memo.setText(DocumentFile::decode(file.readAll()).text);
        editor.document.Undo.clear();
        editor.watch.waitForPaint();
        opens.push_back(double(timer.nsecsElapsed()) / 1e6);
        state.SetIterationTime(opens.back() / 1e3);
        if (typing && !editor.type({editor.memo.TextLength(), editor.memo.TextLength() / 2},
                                   keysTyped / 2, keys)) {
            state.SkipWithError("a key was not taken");
            return;
        }
    }
    std::sort(opens.begin(), opens.end());
    std::sort(keys.begin(), keys.end());
    state.counters["open_ms"] = opens[opens.size() / 2];
    char text[96] = "";
    if (typing) {
        state.counters["key_ms"] = keys[keys.size() / 2];
        state.counters["worst_key_ms"] = keys.back();
        std::snprintf(text, sizeof text, "open %.0f ms, key median %.1f ms, worst %.1f ms",
                      opens[opens.size() / 2], keys[keys.size() / 2], keys.back());
    } else {
        std::snprintf(text, sizeof text, "open %.0f ms (past the limit: no typing)",
                      opens[opens.size() / 2]);
    }
    char what[48];
    std::snprintf(what, sizeof what, "text of %2d million characters", int(millions));
    g_summary[what] = text;
}

// One paragraph of the given thousands of characters, without a line break
// (a web page pasted whole): the processor time the editor takes over 5 s
// in which nothing happens but the caret's blinking, then 20 keys at its end
// and 20 in its middle.
void BM_LongParagraph(benchmark::State &state)
{
    const qsizetype length = state.range(0) * 1000;
    QString text = prose(length).first(length);
    text.replace(u'\r', u' ');
    Editor editor;
    double restPercent = 0;
    std::vector<double> keys;
    for (auto _ : state) {
        editor.memo.setText(text);
        editor.watch.waitForPaint();
        const double before = processCpuMs();
        QElapsedTimer rest;
        rest.start();
        QEventLoop idle;
        QTimer::singleShot(5000, &idle, &QEventLoop::quit);
        idle.exec();
        restPercent = (processCpuMs() - before) / double(rest.elapsed()) * 100;
        if (!editor.type({editor.memo.TextLength(), editor.memo.TextLength() / 2}, 20, keys)) {
            state.SkipWithError("a key was not taken");
            return;
        }
        state.SetIterationTime(double(rest.elapsed()) / 1e3);
    }
    std::sort(keys.begin(), keys.end());
    state.counters["rest_cpu_percent"] = restPercent;
    state.counters["key_ms"] = keys[keys.size() / 2];
    state.counters["worst_key_ms"] = keys.back();
    char summary[96];
    std::snprintf(summary, sizeof summary,
                  "at rest %.1f %% of a core; key median %.1f ms, worst %.1f ms", restPercent,
                  keys[keys.size() / 2], keys.back());
    char what[48];
    std::snprintf(what, sizeof what, "paragraph of %4d thousand characters", int(state.range(0)));
    g_summary[what] = summary;
}

// Thousands of lines of the given length (a word list, a log) as a file
// holds them.
QByteArray shortLines(qsizetype thousands, qsizetype lineLength)
{
    const qsizetype lines = thousands * 1000;
    QByteArray bytes;
    bytes.reserve(lines * (lineLength + 1));
    for (qsizetype i = 0; i < lines; ++i) {
        for (qsizetype c = 0; c < lineLength; ++c)
            bytes += c % 6 == 5 ? ' ' : char('a' + (i / (c + 1)) % 26);
        bytes += '\n';
    }
    return bytes;
}

// A file of the given thousands of lines of the given length, opened as
// Open opens it: the time until the text is painted and the program's peak
// resident memory.
void BM_ShortLines(benchmark::State &state)
{
    const qsizetype lineLength = state.range(1);
    const QByteArray bytes = shortLines(state.range(0), lineLength);
    const QString path = g_dir->filePath(u"lines.txt"_s);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        state.SkipWithError("the file cannot be written");
        return;
    }
    file.close();
    Editor editor;
    double openMs = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        if (!editor.document.OpenDocumentFile(path)) {
            state.SkipWithError("the file does not open");
            return;
        }
        editor.watch.waitForPaint();
        openMs = double(timer.nsecsElapsed()) / 1e6;
        state.SetIterationTime(openMs / 1e3);
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["open_ms"] = openMs;
    state.counters["peak_MB"] = double(usage.ru_maxrss) / 1024;
    char summary[96];
    std::snprintf(summary, sizeof summary, "open %.0f ms, peak resident %.0f MB", openMs,
                  double(usage.ru_maxrss) / 1024);
    char what[48];
    std::snprintf(what, sizeof what, "%5d thousand lines of %d characters", int(state.range(0)),
                  int(lineLength));
    g_summary[what] = summary;
}

// The peak resident memory from now on (Linux forgets the peak so far);
// false where it cannot.
bool forgetPeakResident()
{
    QFile clear(u"/proc/self/clear_refs"_s);
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

double peakResidentMB()
{
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    }
    return 0;
}

// Under X the clipboard is another program's: this one, started again to
// hold the text (--own-clipboard FILE) until it is ended.
int ownClipboard(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    QGuiApplication::clipboard()->setText(QString::fromUtf8(file.readAll()));
    std::printf("ready\n");
    std::fflush(stdout);
    return QCoreApplication::exec();
}

// The same lines pasted with the Paste button into a story, from the
// clipboard (another program's under X): the time until the text is
// painted and the peak resident memory of the paste alone.
void BM_Paste(benchmark::State &state)
{
    const QByteArray bytes = shortLines(state.range(0), state.range(1));
    const QString path = g_dir->filePath(u"clipboard.txt"_s);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        state.SkipWithError("the file cannot be written");
        return;
    }
    file.close();
    const bool x = QGuiApplication::platformName() == u"xcb";
    QProcess owner;
    if (x) {
        owner.start(QCoreApplication::applicationFilePath(), {u"--own-clipboard"_s, path});
        if (!owner.waitForReadyRead(30'000) || !owner.readAll().startsWith("ready")) {
            state.SkipWithError("no program holds the clipboard");
            return;
        }
    } else {
        QGuiApplication::clipboard()->setText(QString::fromUtf8(bytes));
    }
    const QString story = u"Once upon a time.\r"_s;
    Editor editor;
    double pasteMs = 0;
    double peakMB = 0;
    for (auto _ : state) {
        editor.memo.setText(story);
        editor.memo.setSelStart(story.size());
        editor.watch.waitForPaint();
        const bool peakKnown = forgetPeakResident();
        QElapsedTimer timer;
        timer.start();
        editor.memo.paste();
        editor.watch.waitForPaint();
        pasteMs = double(timer.nsecsElapsed()) / 1e6;
        state.SetIterationTime(pasteMs / 1e3);
        peakMB = peakKnown ? peakResidentMB() : 0;
        if (editor.memo.TextLength() != story.size() + bytes.size()) {
            state.SkipWithError("the paste did not bring the whole text");
            break;
        }
    }
    if (x) {
        owner.kill();
        owner.waitForFinished();
    }
    state.counters["paste_ms"] = pasteMs;
    state.counters["peak_MB"] = peakMB;
    char summary[96];
    std::snprintf(summary, sizeof summary, "paste %.0f ms, peak resident %.0f MB (%s)", pasteMs,
                  peakMB, x ? "X clipboard" : "offscreen clipboard");
    char what[48];
    std::snprintf(what, sizeof what, "%5d thousand lines pasted", int(state.range(0)));
    g_summary[what] = summary;
}

constexpr auto Utf8 = DocumentFormat::Encoding::Utf8;
constexpr auto Windows1252 = DocumentFormat::Encoding::Windows1252;

BENCHMARK_CAPTURE(BM_Open, utf8, Utf8)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Open, windows1252, Windows1252)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Save, utf8, Utf8)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Save, windows1252, Windows1252)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextSize)
    ->Arg(1)
    ->Arg(5)
    ->Arg(10)
    ->Arg(20)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
// The smaller first: the peak resident memory is the whole run's.
BENCHMARK(BM_ShortLines)
    ->Args({117, 77})
    ->Args({2000, 2})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Paste)
    ->Args({2000, 2})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LongParagraph)
    ->Arg(100)
    ->Arg(1000)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadAndDecode, utf8, Utf8)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadAndDecode, windows1252, Windows1252)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_EncodeAndWrite, utf8, Utf8)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_EncodeAndWrite, windows1252, Windows1252)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], "--own-clipboard") == 0)
        return ownClipboard(QString::fromLocal8Bit(argv[2]));
    benchmark::Initialize(&argc, argv);

    QTemporaryDir dir;
    g_dir = &dir;
    if (!writeDocuments()) {
        std::fprintf(stderr, "cannot write the documents into %s\n", qPrintable(dir.path()));
        return 1;
    }
    TextArea area;
    area.resize(800, 600);
    area.show();
    PaintWatch(area.viewport()).waitForPaint();
    g_area = &area;

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    std::printf("\nDocument figures\n");
    for (const auto &[what, value] : g_summary)
        std::printf("  %-30s %s\n", what.c_str(), value.c_str());
    return 0;
}
