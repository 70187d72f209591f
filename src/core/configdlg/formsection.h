#pragma once

#include "core/config/configschema.h"
#include "core/configdlg/itemrow.h"
#include "core/launchers/formsettings.h"

#include <QString>

#include <vector>

class Platform;
class TIniStore;

// What the page's controls accept; a stored value beyond them loads as the
// nearest one, so the file holds what the controls show after the next save.
namespace formlimits {
inline constexpr int kMinWidth = schema::form::kMinWidth; // the largest is the screen's width
inline constexpr int kMinButtonHeight = 22;
inline constexpr int kMaxButtonHeight = 75;
inline constexpr int kMinFontSize = 8;
inline constexpr int kMaxFontSize = 30;
} // namespace formlimits

// How the page loads a form: a missing width is the page's default, every
// number is held within the page's controls (`maxWidth` the widest), and a
// colour stored as neither a colour name nor a number loads as that key's
// default, so a damaged colour never stops the form loading.
FormReadRules formPageRules(int maxWidth);
// A form's settings as the page loads them.
FormSettings readFormSettings(TIniStore &store, const QString &name, int maxWidth);

// The form's buttons as rows, in button order. A caption stored blank is
// replaced by the one derived from the command, which the next save stores.
std::vector<ItemRow> readFormButtons(Platform &platform, TIniStore &store, const QString &name);

// Rebuilds the section from the page: "Top" and "Left" as the section holds
// them now (0 when absent, so the form counts as defined), then every
// setting and the buttons.
void writeFormSection(TIniStore &store, const QString &name, const FormSettings &settings,
                      const std::vector<ItemRow> &buttons);

// A typed form name as it is stored: without spaces and without the
// characters file names must not hold.
QString cleanFormName(const QString &typed);

// A colour of the system colour chooser (0xAARRGGBB) as a colour number
// (0x00BBGGRR), which is stored as a name when it has one.
qint32 colorNumberFromRgb(quint32 argb);
