#pragma once

// Reading a PDF back as a person would see it, with poppler's tools
// (pdftotext, pdftoppm, pdfinfo from poppler-utils): its text, page by page,
// and its pages as pictures.

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace PdfTest {

// What a program printed on its standard output, or a marker that no PDF
// holds when it could not run or failed.
inline QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0)
        return QStringLiteral("<%1 failed: %2>")
            .arg(program, QString::fromLocal8Bit(process.readAllStandardError()));
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of the whole file, or of page `page` alone (1 is the first), in
// reading order; with `layout`, lines as they stand across the page.
inline QString text(const QString &pdf, int page = 0, bool layout = false)
{
    QStringList arguments;
    if (page > 0)
        arguments << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l")
                  << QString::number(page);
    if (layout)
        arguments << QStringLiteral("-layout");
    arguments << QStringLiteral("-enc") << QStringLiteral("UTF-8") << pdf << QStringLiteral("-");
    return run(QStringLiteral("pdftotext"), arguments);
}

// The number of pages, 0 when the file is no PDF.
inline int pageCount(const QString &pdf)
{
    const auto match = QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)$"),
                                          QRegularExpression::MultilineOption)
                           .match(run(QStringLiteral("pdfinfo"), { pdf }));
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

// Page `page` as a picture at `dpi` dots per inch (a null image on failure).
inline QImage pageImage(const QString &pdf, int page, int dpi)
{
    QTemporaryDir dir;
    const QString stem = dir.filePath(QStringLiteral("page"));
    run(QStringLiteral("pdftoppm"),
        { QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"),
          QString::number(page), QStringLiteral("-l"), QString::number(page),
          QStringLiteral("-singlefile"), pdf, stem });
    return QImage(stem + QStringLiteral(".png"));
}

// The smallest rectangle holding every pixel within `tolerance` of `colour`
// in each channel, and how many such pixels there are.
struct ColourArea
{
    QRect bounds;
    int pixels = 0;
};

inline ColourArea findColour(const QImage &image, QColor colour, int tolerance = 24)
{
    ColourArea area;
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            if (qAbs(qRed(line[x]) - colour.red()) <= tolerance
                && qAbs(qGreen(line[x]) - colour.green()) <= tolerance
                && qAbs(qBlue(line[x]) - colour.blue()) <= tolerance) {
                area.bounds |= QRect(x, y, 1, 1);
                ++area.pixels;
            }
        }
    }
    return area;
}

} // namespace PdfTest
