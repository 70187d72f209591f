#pragma once

#include "core/launchers/formsettings.h"

#include <QList>
#include <QRect>
#include <QString>

#include <vector>

class Platform;
class TIniStore;

// One button of a launcher form, and the popup entry that mirrors it.
struct LauncherFormButton {
    QString caption;
    int image = 0;
    QString line; // the launch item line: command, parameters, no caption, the form to open
};

// A launcher form as its section "Form_" + name defines it, with every
// default applied.
struct LauncherFormDefinition : FormSettings {
    QString name;
    int top = 0;
    int left = 0;
    // The definitions the section counts, -1 when it has no count: 0 closes
    // the form as soon as it opens.
    int buttonCount = -1;
    // The buttons shown, in order: definitions without a command are left out.
    std::vector<LauncherFormButton> buttons;

    // The form's height: every counted definition takes a button's height
    // (left-out ones too), plus the caption bar and the border.
    int height() const;
};

// The largest number of button definitions read: a count beyond any screen
// must not keep the program reading for minutes.
inline constexpr int kMaxFormButtons = 1000;

// True when the configuration has a section for the form (it has a "Top").
bool launcherFormDefined(TIniStore &store, const QString &name);

// Reads the whole definition. Raises AppError for a value that cannot be
// read (a colour that is no colour).
LauncherFormDefinition readLauncherForm(Platform &platform, TIniStore &store, const QString &name);

// Where a form goes on the desktop: a saved position outside every screen is
// pulled back onto the nearest one, and a form taller than its screen is
// placed at the screen's top and cut to its height. `screens` are the
// available areas; with none the form stays as it is.
QRect placeLauncherForm(const QRect &form, const QList<QRect> &screens);
