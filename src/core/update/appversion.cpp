#include "core/update/appversion.h"

#include <QList>

#include <algorithm>

std::optional<FourPartVersion> parseVersion(QStringView text)
{
    const QList<QStringView> parts = text.trimmed().split(u'.');
    if (parts.size() > 4)
        return std::nullopt;
    FourPartVersion version{};
    for (qsizetype i = 0; i < parts.size(); ++i) {
        // Nine digits at most, 999999999, always fit in 32 bits. An empty part, as in "1..2" or an
        // empty text, refuses the whole version.
        const QStringView part = parts[i];
        // toUInt alone would take "+1" or " 1"; only digits are a version.
        if (part.isEmpty() || part.size() > 9 ||
            !std::all_of(part.begin(), part.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
            return std::nullopt;
        version[size_t(i)] = part.toUInt();
    }
    return version;
}

VersionOrder comparePublished(QStringView installed, QStringView published)
{
    const auto mine = parseVersion(installed);
    const auto theirs = parseVersion(published);
    if (!mine || !theirs)
        return VersionOrder::Unreadable;
    if (*theirs == *mine)
        return VersionOrder::Same;
    // Arrays compare from the first number on, so a later one matters only when those before it
    // are equal.
    return *theirs > *mine ? VersionOrder::Newer : VersionOrder::Older;
}
