#pragma once

#include <QString>

// What the program says about itself: the texts a version resource would
// carry, filled from the build.
struct ProductInfo {
    QString fileVersion;    // four numbers, "0.1.0.0"
    QString productVersion; // as the project names its releases, "0.1.0"
    QString description;
    QString comments;
    QString copyright;
};

ProductInfo productInfo();
