#pragma once

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QString>

// A 22 × 22 red picture, to tell an application's own icon from the image list's.
inline bool writeRedPicture(const QString &file)
{
    QImage red(22, 22, QImage::Format_ARGB32);
    red.fill(Qt::red);
    return red.save(file);
}

inline QColor centreColour(const QIcon &icon)
{
    return icon.pixmap(22, 22).toImage().pixelColor(11, 11);
}
