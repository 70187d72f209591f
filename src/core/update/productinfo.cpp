/*
 * Fills the product texts from the build's version macros and fixed wording; the values must
 * follow the order of ProductInfo's fields.
 */
#include "core/update/productinfo.h"

ProductInfo productInfo()
{
    return {
        QStringLiteral(QUILLTRAY_FILE_VERSION),
        QStringLiteral(QUILLTRAY_VERSION),
        QStringLiteral("quillTray - a launcher in the system tray"),
        QStringLiteral("Programs, documents, folders, links and QTX launch scripts from one tray menu."),
        QStringLiteral("Copyright (C) the quillTray developers"),
    };
}
