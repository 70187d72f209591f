/*
 * Moves one launcher form between its section of the configuration store and the page's settings
 * and button rows. Loading takes two calls, one for the settings held to the page's limits and one
 * for the buttons; saving takes both results together and replaces the whole section. Nothing is
 * cached here, so whatever the caller passes to the save is what the section holds afterwards,
 * apart from the position, which comes from the store.
 */
#include "core/configdlg/formsection.h"

#include "core/common/texthelpers.h"
#include "core/config/colornames.h"
#include "core/config/configschema.h"
#include "core/config/inistore.h"
#include "core/launchers/launcherform.h"

#include <algorithm>

namespace {

namespace f = schema::form;
using F = f::ButtonField;

void writeFlag(TIniStore &store, const QString &section, const schema::FormKey &key, bool value)
{
    store.WriteBool(section, key.key, value);
}

} // namespace

FormReadRules formPageRules(int maxWidth)
{
    using namespace formlimits;
    FormReadRules rules;
    rules.missingWidth = schema::form::kEditorWidth;
    rules.width = {kMinWidth, maxWidth};
    rules.buttonHeight = {kMinButtonHeight, kMaxButtonHeight};
    rules.fontSize = {kMinFontSize, kMaxFontSize};
    rules.badColorLoadsDefault = true;
    return rules;
}

// Passing a FormReadRules instead of an int selects the other overload, so this call does not
// recurse.
FormSettings readFormSettings(TIniStore &store, const QString &name, int maxWidth)
{
    return readFormSettings(store, name, formPageRules(maxWidth));
}

std::vector<ItemRow> readFormButtons(Platform &platform, TIniStore &store, const QString &name)
{
    const QString s = schema::formSection(name);
    // The stored count is capped at kMaxFormButtons, so a damaged number cannot make the loop run
    // on. A negative count yields no rows; the max() below keeps it from turning into a huge
    // size_t in reserve().
    const int count =
        std::min(int(store.ReadInteger(s, f::ButtonCount.key, f::ButtonCount.defaultValue)), kMaxFormButtons);
    std::vector<ItemRow> rows;
    rows.reserve(size_t(std::max(count, 0)));
    for (int i = 0; i < count; ++i) {
        LaunchItem item{store.ReadString(s, f::buttonKey(i, F::Command), QString()),
                        store.ReadString(s, f::buttonKey(i, F::Parameter), QString()),
                        store.ReadString(s, f::buttonKey(i, F::Caption), QString()),
                        store.ReadString(s, f::buttonKey(i, F::Form), QString())};
        // Only the test trims: a caption of "  " is replaced, while " Mail " keeps its spaces. The
        // command must be read here, before the item is moved into its row.
        if (trimmed(item.caption).isEmpty())
            item.caption = derivedCaption(platform, item.command);
        rows.push_back(makeItemRow(std::move(item)));
    }
    return rows;
}

void writeFormSection(TIniStore &store, const QString &name, const FormSettings &settings,
                      const std::vector<ItemRow> &buttons)
{
    const QString s = schema::formSection(name);
    // The form writes its position when it is moved; it is kept as it is now.
    const qint32 top = store.ReadInteger(s, f::Top.key, f::Top.defaultValue);
    const qint32 left = store.ReadInteger(s, f::Left.key, f::Left.defaultValue);
    // Erasing comes after the position is read, or the defaults would be written back. It also
    // removes leftover button keys: going from five buttons to three leaves no keys of the last
    // two behind.
    store.EraseSection(s);
    store.WriteInteger(s, f::Top.key, top);
    store.WriteInteger(s, f::Left.key, left);

    store.WriteString(s, f::CaptionKey, settings.caption);
    store.WriteInteger(s, f::Width.key, settings.width);
    writeFlag(store, s, f::StayOnTop, settings.stayOnTop);
    writeFlag(store, s, f::ShowTaskBar, settings.showTaskBar);
    writeFlag(store, s, f::ShowMenuButton, settings.showMenuButton);
    writeFlag(store, s, f::ShowCloseButton, settings.showCloseButton);
    writeFlag(store, s, f::ShowReloadButton, settings.showReloadButton);
    writeFlag(store, s, f::HideCaption, settings.hideCaption);
    writeFlag(store, s, f::FlatButtons, settings.flatButtons);
    store.WriteInteger(s, f::ButtonHeight.key, settings.buttonHeight);
    store.WriteColor(s, f::BGColor, settings.bgColor);
    store.WriteColor(s, f::Color, settings.color);
    store.WriteColor(s, f::CaptionBGColor, settings.captionBgColor);
    store.WriteColor(s, f::CaptionFontColor, settings.captionFontColor);
    store.WriteInteger(s, f::FontSize.key, settings.fontSize);
    store.WriteInteger(s, f::ButtonCount.key, int(buttons.size()));
    for (int i = 0; i < int(buttons.size()); ++i) {
        const LaunchItem &item = buttons[size_t(i)].item;
        store.WriteString(s, f::buttonKey(i, F::Caption), item.caption);
        store.WriteString(s, f::buttonKey(i, F::Command), item.command);
        store.WriteString(s, f::buttonKey(i, F::Parameter), item.parameters);
        store.WriteString(s, f::buttonKey(i, F::Form), item.form);
    }
}

QString cleanFormName(const QString &typed)
{
    return RemoveUnsafeChars(ReplaceAllNoCase(typed, QStringLiteral(" "), QString()));
}

// Swaps red and blue and drops the alpha byte: 0xFFFF8000 has red FF, green 80 and blue 00, giving
// 0x000080FF. The result fits in 24 bits, so it is never negative.
qint32 colorNumberFromRgb(quint32 argb)
{
    const quint32 red = (argb >> 16) & 0xFF;
    const quint32 green = (argb >> 8) & 0xFF;
    const quint32 blue = argb & 0xFF;
    return qint32(blue << 16 | green << 8 | red);
}
