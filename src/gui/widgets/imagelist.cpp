#include "gui/widgets/imagelist.h"

#include <QImage>

#include <algorithm>

// The pictures are XPM text, small enough to read and touch up by hand. XPM
// is C, so they are compiled in: nothing to find, open or decompress at
// start-up.
#include "dq.xpm"
#include "exit.xpm"
#include "lq.xpm"
#include "mcq.xpm"
#include "new.xpm"
#include "open.xpm"
#include "run.xpm"
#include "save.xpm"

namespace {

const char *const *const Sources[ImageList::Count] = {
    new_xpm, open_xpm, save_xpm, exit_xpm, dq_xpm, mcq_xpm, lq_xpm, run_xpm,
};

// The picture at twice its size for screens scaled by 2 or more, by the
// Scale2x rule: each pixel becomes four, and a corner takes the colour of its
// two outer neighbours where they agree, so that slopes stay sharp steps
// instead of the blur of smooth scaling or the coarse blocks of plain
// doubling. Every colour stays one of the picture's own, the mask grey too.
QImage doubled(const QImage &source)
{
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    const int width = image.width();
    const int height = image.height();
    QImage result(width * 2, height * 2, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        const auto *above = reinterpret_cast<const QRgb *>(image.constScanLine(std::max(y - 1, 0)));
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        const auto *below
            = reinterpret_cast<const QRgb *>(image.constScanLine(std::min(y + 1, height - 1)));
        auto *top = reinterpret_cast<QRgb *>(result.scanLine(2 * y));
        auto *bottom = reinterpret_cast<QRgb *>(result.scanLine(2 * y + 1));
        for (int x = 0; x < width; ++x) {
            const QRgb e = row[x];
            const QRgb b = above[x], h = below[x];
            const QRgb d = row[std::max(x - 1, 0)], f = row[std::min(x + 1, width - 1)];
            const bool corners = b != h && d != f;
            top[2 * x] = corners && d == b ? d : e;
            top[2 * x + 1] = corners && b == f ? f : e;
            bottom[2 * x] = corners && d == h ? d : e;
            bottom[2 * x + 1] = corners && h == f ? f : e;
        }
    }
    return result;
}

// The picture with its grey made see-through, for the toolbar. (Per-pixel
// alpha: a mask bitmap costs more to make and draws the same.)
QPixmap masked(const QImage &picture)
{
    QImage image = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (row[x] == ImageList::MaskColour)
                row[x] = 0;
        }
    }
    return QPixmap::fromImage(std::move(image));
}

} // namespace

ImageList::ImageList(QObject *parent) : QObject(parent)
{
    for (int i = 0; i < Count; ++i) {
        const QImage picture(Sources[i]);
        m_pictures[i] = QPixmap::fromImage(picture);
        QIcon icon(masked(picture));
        icon.addPixmap(masked(doubled(picture)));
        m_icons[i] = icon;
    }
}

QPixmap ImageList::picture(int index) const
{
    if (index < 1 || index > Count)
        return {};
    return m_pictures[index - 1];
}

QIcon ImageList::icon(int index) const
{
    if (index < 1 || index > Count)
        return {};
    return m_icons[index - 1];
}
