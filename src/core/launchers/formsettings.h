#pragma once

#include "core/config/configschema.h"

#include <QString>

#include <limits>

class TIniStore;

// A colour key's default as a colour number.
qint32 formColorDefault(QStringView defaultName);

// The settings of one launcher form: every key of its section "Form_" + name
// but the position and the buttons. Colours are colour numbers (see
// colornames). Made without a section, it holds what a new form gets.
struct FormSettings {
    QString caption;
    int width = schema::form::kEditorWidth;
    bool stayOnTop = schema::form::StayOnTop.defaultValue != 0;
    bool showTaskBar = schema::form::ShowTaskBar.defaultValue != 0;
    bool showMenuButton = schema::form::ShowMenuButton.defaultValue != 0;
    bool showCloseButton = schema::form::ShowCloseButton.defaultValue != 0;
    bool showReloadButton = schema::form::ShowReloadButton.defaultValue != 0;
    bool hideCaption = schema::form::HideCaption.defaultValue != 0;
    bool flatButtons = schema::form::FlatButtons.defaultValue != 0;
    int buttonHeight = schema::form::ButtonHeight.defaultValue;
    qint32 bgColor = formColorDefault(schema::form::BGColorDefault);
    qint32 color = formColorDefault(schema::form::ColorDefault);
    qint32 captionBgColor = formColorDefault(schema::form::CaptionBGColorDefault);
    qint32 captionFontColor = formColorDefault(schema::form::CaptionFontColorDefault);
    int fontSize = schema::form::FontSize.defaultValue;

    bool operator==(const FormSettings &) const = default;
};

// The numbers a stored value is held within; one beyond loads as the
// nearest.
struct FormValueRange {
    int least = std::numeric_limits<int>::min();
    int most = std::numeric_limits<int>::max();
};

// Where the readers of a form's settings differ: the launcher form shows
// what the file says, the launcher-forms page loads what its controls can
// show (see their rules where each is defined).
struct FormReadRules {
    int missingWidth = schema::form::Width.defaultValue; // the width of a section without one
    FormValueRange width;
    FormValueRange buttonHeight;
    FormValueRange fontSize;
    // A colour stored as neither a colour name nor a number loads as the
    // key's default when true; otherwise it raises AppError.
    bool badColorLoadsDefault = false;
};

// A form's settings, each key with its default (the caption's is the form's
// name), read by the given rules.
FormSettings readFormSettings(TIniStore &store, const QString &name, const FormReadRules &rules);
