#pragma once

#include <QString>

// Something to launch: a program, document, folder, link or launch script,
// its parameters, a caption and a launcher form to open with it. Stored as
// one line, the fields joined by "|" without escaping.
struct LaunchItem {
    QString command;
    QString parameters;
    QString caption;
    QString form;

    bool isDivider() const { return command == u"-"; }

    // The line as the configuration dialog writes it: the four fields and six
    // more bars. A divider has the command "-" and the caption "-".
    QString toLine() const;
    static LaunchItem divider();
};

// Recognised link schemes, compared in lower case ("http:", "mailto:", …).
bool IsRecognisedScheme(const QString &lowerScheme);
