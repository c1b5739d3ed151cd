// SPDX-License-Identifier: GPL-3.0-or-later
#include "manualpdf.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

// The names of the pictures the pages show that are not among `pictures`:
// QTextDocument would quietly draw an empty box for them.
QStringList missingPictures(const QTextDocument &document, const QMap<QString, QImage> &pictures)
{
    QStringList missing;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto piece = block.begin(); !piece.atEnd(); ++piece) {
            const QTextCharFormat format = piece.fragment().charFormat();
            if (!format.isImageFormat())
                continue;
            const QString name = format.toImageFormat().name();
            if (pictures.value(name).isNull())
                missing.append(name);
        }
    }
    return missing;
}

} // namespace

QString writeManual(const QString &html, const QMap<QString, QImage> &pictures,
                    const QString &pdfFile)
{
    QTextDocument document;
    QFont font(u"Liberation Sans"_s);
    font.setPointSizeF(12.5);
    document.setDefaultFont(font);
    for (auto picture = pictures.cbegin(); picture != pictures.cend(); ++picture)
        document.addResource(QTextDocument::ImageResource, QUrl(picture.key()), picture.value());
    document.setHtml(html);
    if (const QStringList missing = missingPictures(document, pictures); !missing.isEmpty())
        return u"no picture for: "_s + missing.join(u", "_s);

    // Written whole or not at all, so that a failed run leaves no manual
    // that looks up to date.
    QSaveFile out(pdfFile);
    if (!out.open(QIODevice::WriteOnly))
        return out.errorString();
    {
        QPdfWriter writer(&out);
        writer.setPageSize(QPageSize(QPageSize::A4));
        // The document adds margins of its own, and the page numbers go there.
        writer.setPageMargins(QMarginsF(4, 4, 4, 4), QPageLayout::Millimeter);
        writer.setTitle(document.metaInformation(QTextDocument::DocumentTitle));
        writer.setCreator(u"Merrivox"_s);
        document.print(&writer);
    }
    if (!out.commit())
        return out.errorString();
    return {};
}
