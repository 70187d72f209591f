#pragma once

#include <QColor>
#include <QPalette>

// A colour number of the configuration file (0xBBGGRR, or a system colour
// 0x80000000 + index) as a colour of this desktop: system colours become the
// matching colour of `palette`. "clNone" and "clDefault" give an invalid
// colour: the widget keeps its own.
QColor colorFromNumber(qint32 color, const QPalette &palette);
