// SPDX-License-Identifier: GPL-3.0-or-later
// merrivox-manual PAGES.html DICT_FOLDER OUT.pdf
//
// Makes the manual: pictures of the real windows, drawn offscreen, laid out
// with the pages into a PDF file. The build runs it, so that the pictures
// always show the program as it is.
#include "app/app.h"
#include "manualpdf.h"
#include "screenshots.h"

#include <QFile>
#include <cstdio>

using namespace Qt::StringLiterals;

int main(int argc, char **argv)
{
    // Never on the user's screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    App app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 4 && args.size() != 5) {
        std::fputs("usage: merrivox-manual PAGES.html DICT_FOLDER OUT.pdf [SCREENSHOT.png]\n"
                   "  SCREENSHOT.png: the main window's picture once more, for the\n"
                   "  AppStream file\n",
                   stderr);
        return 2;
    }

    QFile pages(args.at(1));
    if (!pages.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "merrivox-manual: %s: %s\n", qPrintable(args.at(1)),
                     qPrintable(pages.errorString()));
        return 1;
    }
    const QString html = QString::fromUtf8(pages.readAll());

    const Screenshots shots = takeScreenshots(args.at(2));
    for (const QString &problem : shots.problems)
        std::fprintf(stderr, "merrivox-manual: %s\n", qPrintable(problem));
    if (!shots.problems.isEmpty())
        return 1;

    if (const QString error = writeManual(html, shots.pictures, args.at(3)); !error.isEmpty()) {
        std::fprintf(stderr, "merrivox-manual: %s: %s\n", qPrintable(args.at(3)),
                     qPrintable(error));
        return 1;
    }
    if (args.size() == 5 && !shots.pictures.value(u"main-window"_s).save(args.at(4), "PNG")) {
        std::fprintf(stderr, "merrivox-manual: %s: could not be written\n",
                     qPrintable(args.at(4)));
        return 1;
    }
    return 0;
}
