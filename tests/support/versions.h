#pragma once

#include "core/update/productinfo.h"

#include <QStringList>

// Versions one step above and below the build's own, for update checks.
namespace versions {

inline QString installed()
{
    return productInfo().fileVersion;
}

inline QString newer()
{
    QStringList parts = installed().split(u'.');
    parts[0] = QString::number(parts[0].toInt() + 1);
    return parts.join(u'.');
}

// The last non-zero number lowered by one and the ones after it raised
// high: 0.1.0.0 gives 0.0.99.99. The build's version is never 0.0.0.0.
inline QString older()
{
    QStringList parts = installed().split(u'.');
    qsizetype i = parts.size() - 1;
    while (i > 0 && parts[i].toInt() == 0)
        --i;
    parts[i] = QString::number(parts[i].toInt() - 1);
    for (qsizetype j = i + 1; j < parts.size(); ++j)
        parts[j] = QStringLiteral("99");
    return parts.join(u'.');
}

} // namespace versions
