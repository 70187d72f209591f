#pragma once

#include <QString>

// The addresses the about box and the update check use, from section
// "About" of the configuration file (defaults chosen when the program is
// built). An empty update address means that no check is made.
struct AboutAddresses {
    QString updateUrl;
    QString appUrl;
    QString feedbackMail;
};

// Raises AppError when the configuration file cannot be read.
AboutAddresses readAboutAddresses(const QString &configFile);
