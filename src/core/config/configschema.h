#pragma once

// Every section, key and default of "QuillTray.cfg". No other place in the
// program spells a configuration name; readers and writers use these.

#include <QString>
#include <QStringView>

class TIniStore;

namespace schema {

inline constexpr QStringView kFileFolder = u"QuillTray/";
inline constexpr QStringView kFileName = u"QuillTray.cfg";

struct BoolSetting {
    QStringView section;
    QStringView key;
    bool defaultValue = false;
};
struct IntSetting {
    QStringView section;
    QStringView key;
    qint32 defaultValue = 0;
};
struct StringSetting {
    QStringView section;
    QStringView key;
    QStringView defaultValue;
};

bool read(TIniStore &store, const BoolSetting &setting);
qint32 read(TIniStore &store, const IntSetting &setting);
QString read(TIniStore &store, const StringSetting &setting);
void write(TIniStore &store, const BoolSetting &setting, bool value);
void write(TIniStore &store, const IntSetting &setting, qint32 value);
void write(TIniStore &store, const StringSetting &setting, QStringView value);

// [Options]
inline constexpr BoolSetting LaunchOnSingle{u"Options", u"LaunchOnSingle", false};
inline constexpr BoolSetting QTNotifications{u"Options", u"QTNotifications", true};
// The tray form reads this one as "EnableStartUp": the same key, as names ignore case.
inline constexpr BoolSetting EnableStartup{u"Options", u"EnableStartup", true};
inline constexpr BoolSetting EnableShutdown{u"Options", u"EnableShutdown", true};
inline constexpr BoolSetting EnableAutoForms{u"Options", u"EnableAutoForms", true};
inline constexpr BoolSetting CommonFolders{u"Options", u"CommonFolders", true};
// The key that opens the launcher window from anywhere ("Meta+Space"); empty: none.
inline constexpr StringSetting Hotkey{u"Options", u"Hotkey", u""};

// [LauncherOptions]
inline constexpr IntSetting LastHour{u"LauncherOptions", u"LastHour", -1};

// [Launcher]
inline constexpr StringSetting LauncherFilter{u"Launcher", u"Filter",
                                              u"*.exe *.cmd *.wrenJob *.bat *.tallyRun *.lumaDeck"};

// [About]: the addresses the about box uses. Their defaults are chosen when
// the program is built (CMake options); an empty update address means that
// no update check is made.
inline constexpr StringSetting UpdateURL{u"About", u"UpdateURL", u"" QUILLTRAY_UPDATE_URL};
inline constexpr StringSetting AppURL{u"About", u"AppURL", u"" QUILLTRAY_APP_URL};
inline constexpr StringSetting FeedbackMail{u"About", u"FeedbackMail", u"" QUILLTRAY_FEEDBACK_MAIL};

// Numbered list sections ("Count" and "1" … "Count").
inline constexpr QStringView kCountKey = u"Count";
inline constexpr QStringView StartUpList = u"QTStartUp";
inline constexpr QStringView ShutDownList = u"QTShutDown";
inline constexpr QStringView HourlyList = u"LauncherHourly";
inline constexpr QStringView CategoryList = u"Cats";
inline constexpr QStringView FormList = u"QTForms";
inline constexpr QStringView AutoFormList = u"QTAutoForms";

// A category's entries live in "Cat" + the name exactly as listed in "Cats".
QString categorySection(QStringView categoryName);

// A launcher form's settings live in "Form_" + its name exactly as in "QTForms".
QString formSection(QStringView formName);

// Keys of a form section. The section name is the form's, so these carry no section.
struct FormKey {
    QStringView key;
    qint32 defaultValue = 0;
};
namespace form {
inline constexpr FormKey Top{u"Top", 0};
// The launcher form reads "Top" with this default to learn that a form is not defined.
inline constexpr qint32 kTopUndefined = -10000;
inline constexpr FormKey Left{u"Left", 0};
inline constexpr QStringView CaptionKey = u"Caption"; // default: the form's name
inline constexpr FormKey Width{u"Width", 0};          // the launcher form raises it to kMinWidth
inline constexpr qint32 kMinWidth = 75;
inline constexpr qint32 kEditorWidth = 190; // the default the form pages show
inline constexpr FormKey StayOnTop{u"StayOnTop", 1};
inline constexpr FormKey ShowTaskBar{u"ShowTaskBar", 1};
inline constexpr FormKey ShowMenuButton{u"ShowMenuButton", 1};
inline constexpr FormKey ShowCloseButton{u"ShowCloseButton", 1};
inline constexpr FormKey ShowReloadButton{u"ShowReloadButton", 1};
inline constexpr FormKey HideCaption{u"HideCaption", 0};
inline constexpr FormKey FlatButtons{u"FlatButtons", 1};
inline constexpr FormKey ButtonHeight{u"ButtonHeight", 30};
inline constexpr FormKey FontSize{u"FontSize", 8};
inline constexpr FormKey ButtonCount{u"ButtonCount", -1};
// Colours, stored by name or "$" number.
inline constexpr QStringView BGColor = u"BGColor";
inline constexpr QStringView BGColorDefault = u"clBtnFace";
inline constexpr QStringView Color = u"Color";
inline constexpr QStringView ColorDefault = u"clWindowText";
inline constexpr QStringView CaptionBGColor = u"CaptionBGColor";
inline constexpr QStringView CaptionBGColorDefault = u"clGray";
inline constexpr QStringView CaptionFontColor = u"CaptionFontColor";
inline constexpr QStringView CaptionFontColorDefault = u"clWhite";

// "Button" + i + "_" + field, for i = 0 … ButtonCount − 1.
enum class ButtonField { Caption, Command, Parameter, Form };
QString buttonKey(int index, ButtonField field);
} // namespace form

} // namespace schema
