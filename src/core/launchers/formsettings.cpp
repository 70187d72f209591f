/*
 * Reads one form's section of the configuration into a FormSettings, under rules that the caller
 * passes. Numbers with limits go through integerWithin, flags through flagOf and colours through
 * colorOf, so limits, defaults and damaged colours are each handled in one place. No state is kept
 * between calls.
 */
#include "core/launchers/formsettings.h"

#include "core/common/apperror.h"
#include "core/config/colornames.h"
#include "core/config/inistore.h"

#include <algorithm>

namespace {

namespace f = schema::form;

int integerWithin(TIniStore &store, const QString &section, QStringView key, qint32 defaultValue,
                  const FormValueRange &range)
{
    // std::clamp needs bounds in order, so an upper limit below the least counts as the least. The
    // default is clamped as well: with a least of 100, a missing value whose default is 50 loads
    // as 100.
    return std::clamp(int(store.ReadInteger(section, key, defaultValue)), range.least,
                      std::max(range.least, range.most));
}

bool flagOf(TIniStore &store, const QString &section, const schema::FormKey &key)
{
    return store.ReadBool(section, key.key, key.defaultValue != 0);
}

qint32 colorOf(TIniStore &store, const QString &section, QStringView key, QStringView defaultName,
               bool badColorLoadsDefault)
{
    // Worked out before the read because it serves twice: for a missing key and, where the rules
    // allow it, for a damaged colour.
    const qint32 fallback = formColorDefault(defaultName);
    try {
        return store.ReadColor(section, key, fallback);
    } catch (const AppError &) {
        if (badColorLoadsDefault)
            return fallback;
        throw;
    }
}

} // namespace

qint32 formColorDefault(QStringView defaultName)
{
    // The result is dereferenced unchecked, so defaultName must be a text that fromText can turn
    // into a colour.
    return *colornames::fromText(defaultName.toUtf8());
}

FormSettings readFormSettings(TIniStore &store, const QString &name, const FormReadRules &rules)
{
    const QString s = schema::formSection(name);
    const bool lenient = rules.badColorLoadsDefault;
    FormSettings settings;
    settings.caption = store.ReadString(s, f::CaptionKey, name);
    // The default comes from the rules here, while the other numbers take theirs from the schema.
    settings.width = integerWithin(store, s, f::Width.key, rules.missingWidth, rules.width);
    settings.stayOnTop = flagOf(store, s, f::StayOnTop);
    settings.showTaskBar = flagOf(store, s, f::ShowTaskBar);
    settings.showMenuButton = flagOf(store, s, f::ShowMenuButton);
    settings.showCloseButton = flagOf(store, s, f::ShowCloseButton);
    settings.showReloadButton = flagOf(store, s, f::ShowReloadButton);
    settings.hideCaption = flagOf(store, s, f::HideCaption);
    settings.flatButtons = flagOf(store, s, f::FlatButtons);
    settings.buttonHeight =
        integerWithin(store, s, f::ButtonHeight.key, f::ButtonHeight.defaultValue, rules.buttonHeight);
    // In this order, the first damaged colour is the one an error names.
    settings.bgColor = colorOf(store, s, f::BGColor, f::BGColorDefault, lenient);
    settings.captionBgColor = colorOf(store, s, f::CaptionBGColor, f::CaptionBGColorDefault, lenient);
    settings.captionFontColor = colorOf(store, s, f::CaptionFontColor, f::CaptionFontColorDefault, lenient);
    settings.color = colorOf(store, s, f::Color, f::ColorDefault, lenient);
    settings.fontSize = integerWithin(store, s, f::FontSize.key, f::FontSize.defaultValue, rules.fontSize);
    return settings;
}
