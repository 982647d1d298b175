#include "imagelist.h"

#include <QBitmap>

namespace {
// XPM text files: small enough to read and touch up by hand, and Qt reads
// them without a plug-in.
const char *const Files[ImageList::Count] = {
    ":/toolbar/new.xpm", ":/toolbar/open.xpm", ":/toolbar/save.xpm", ":/toolbar/exit.xpm",
    ":/toolbar/dq.xpm",  ":/toolbar/mcq.xpm",  ":/toolbar/lq.xpm",   ":/toolbar/run.xpm",
};
} // namespace

ImageList::ImageList(QObject *parent) : QObject(parent)
{
    for (int i = 0; i < Count; ++i) {
        QPixmap picture(QLatin1String(Files[i]));
        m_pictures[i] = picture;
        QPixmap masked = picture;
        if (!masked.isNull())
            masked.setMask(
                picture.createMaskFromColor(QColor::fromRgb(MaskColour), Qt::MaskInColor));
        m_masked[i] = masked;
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
    return QIcon(m_masked[index - 1]);
}
