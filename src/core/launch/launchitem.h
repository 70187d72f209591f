#pragma once

#include <QString>

#include <optional>

// Something to launch: a program, document, folder, link or launch script,
// its parameters, a caption and a launcher form to open with it. Stored as
// one line, the fields joined by "|" without escaping.
struct LaunchItem {
    QString command;
    QString parameters;
    QString caption;
    QString form;

    bool isDivider() const { return command == u"-"; }
    bool operator==(const LaunchItem &) const = default;

    // The line as the configuration dialog writes it: the four fields and six
    // more bars. A divider has the command "-" and the caption "-".
    QString toLine() const;
    // The fields of a line ("command|parameters|caption|form|…"); nothing when
    // it holds fewer than `minimumFields` (a line without "|" holds one).
    static std::optional<LaunchItem> fromLine(const QString &line, int minimumFields);
};

// The first four fields of a line as views into it, and how many fields it
// holds, counted as LaunchItem::fromLine counts them. A menu of thousands of
// lines reads them without copying the fields it does not show.
struct LaunchItemFields {
    QStringView fields[4];
    qsizetype count = 0;

    QStringView command() const { return fields[0]; }
    QStringView caption() const { return fields[2]; }

    static LaunchItemFields of(QStringView line);
};

// Recognised link schemes, compared in lower case ("http:", "mailto:", …).
bool isRecognisedScheme(const QString &lowerScheme);
