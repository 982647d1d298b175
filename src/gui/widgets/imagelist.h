#pragma once

#include <QIcon>
#include <QObject>
#include <QPixmap>
#include <QSize>

#include <array>

// The toolbar's eight pictures, indices 1 to 8, each 24 x 21 pixels on a light
// grey that is drawn transparent.
class ImageList : public QObject
{
    Q_OBJECT

public:
    static constexpr QSize PictureSize { 24, 21 };
    static constexpr QRgb MaskColour = 0xffc0c0c0; // red 192, green 192, blue 192
    static constexpr int Count = 8;

    explicit ImageList(QObject *parent = nullptr);

    // The picture as stored, grey background included.
    QPixmap picture(int index) const;
    // The picture with its grey made transparent, for a toolbar button; it
    // also holds the picture at twice the size, for scaled screens.
    QIcon icon(int index) const;

private:
    std::array<QPixmap, Count> m_pictures;
    std::array<QIcon, Count> m_icons;
};
