// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QMap>
#include <QString>

// Lays the manual's pages (HTML as QTextDocument reads it) out on A4 and
// writes them to a PDF file with real, searchable text. Every picture the
// pages show must be among `pictures`, by the name in its <img src>. Returns
// an error message, or nothing on success.
QString writeManual(const QString &html, const QMap<QString, QImage> &pictures,
                    const QString &pdfFile);
