/*
 * Turns a form's section into a LauncherFormDefinition and works out where its window goes.
 * readLauncherForm takes the shared settings from readFormSettings and adds the position and the
 * buttons. height() derives the window's height from the result, and placeLauncherForm fits a
 * rectangle onto the screens without touching the configuration.
 */
#include "core/launchers/launcherform.h"

#include "core/app/disklookups.h"
#include "core/app/fileimages.h"
#include "core/config/configschema.h"
#include "core/config/inistore.h"
#include "core/launch/launchitem.h"

#include <limits>

namespace {

namespace f = schema::form;

int integerOf(TIniStore &store, const QString &section, const schema::FormKey &key)
{
    return store.ReadInteger(section, key.key, key.defaultValue);
}

// The launcher form shows what the file says: a width stored or not is
// raised to the least a form may be, the other numbers are taken as they
// stand, and a colour that is no colour is an error the user sees.
FormReadRules launcherFormRules()
{
    FormReadRules rules;
    rules.width.least = f::kMinWidth;
    return rules;
}

qint64 squaredDistance(const QRect &screen, const QPoint &point)
{
    // Zero within the screen, edges included, otherwise the way to the nearer edge. A QRect's
    // right() is left + width - 1: a screen 1920 wide at 0 ends at 1919, so x = 2000 lies 81 away.
    const qint64 dx = point.x() < screen.left()    ? screen.left() - point.x()
                      : point.x() > screen.right() ? point.x() - screen.right()
                                                   : 0;
    const qint64 dy = point.y() < screen.top()      ? screen.top() - point.y()
                      : point.y() > screen.bottom() ? point.y() - screen.bottom()
                                                    : 0;
    return dx * dx + dy * dy;
}

} // namespace

int LauncherFormDefinition::height() const
{
    // A count of 0 or -1 gets a fixed height, whatever the caption setting.
    if (buttonCount < 1)
        return 30;
    // The count and button height come from the file without an upper limit, so the product is
    // taken in 64 bits and then held within int. Five buttons of 24 with a caption bar give 5 * 24
    // + 26 = 146; a negative sum becomes 0.
    const qint64 total = qint64(buttonCount) * buttonHeight + (hideCaption ? 2 : 26);
    return int(qBound(qint64(0), total, qint64(std::numeric_limits<int>::max())));
}

bool launcherFormDefined(TIniStore &store, const QString &name)
{
    // A stored Top equal to kTopUndefined also counts as no form.
    return store.ReadInteger(schema::formSection(name), f::Top.key, f::kTopUndefined) != f::kTopUndefined;
}

LauncherFormDefinition readLauncherForm(Platform &platform, TIniStore &store, const QString &name)
{
    const QString s = schema::formSection(name);
    LauncherFormDefinition d;
    d.name = name;
    // Assigns the base part alone, so the name set above is kept.
    static_cast<FormSettings &>(d) = readFormSettings(store, name, launcherFormRules());
    d.top = integerOf(store, s, f::Top);
    d.left = integerOf(store, s, f::Left);
    d.buttonCount = integerOf(store, s, f::ButtonCount);

    using F = schema::form::ButtonField;
    DiskLookups disk(platform);
    // A count of 0 or -1 reads no buttons. Only the loop is limited: d.buttonCount keeps the
    // stored number, which height() works with.
    for (int i = 0; i < qMin(d.buttonCount, kMaxFormButtons); ++i) {
        const QString command = store.ReadString(s, f::buttonKey(i, F::Command), QString());
        // A gap shifts the later buttons, so a position in d.buttons need not equal the number i
        // in the file.
        if (command.isEmpty())
            continue;
        const OnDisk onDisk = disk.lookAt(command);
        LaunchItem item{command, store.ReadString(s, f::buttonKey(i, F::Parameter), QString()), QString(),
                        store.ReadString(s, f::buttonKey(i, F::Form), QString())};
        QString caption = store.ReadString(s, f::buttonKey(i, F::Caption), QString());
        // The key's presence decides, not its text: a caption stored empty stays empty, and only a
        // missing one is derived from the command.
        if (!store.ValueExists(s, f::buttonKey(i, F::Caption)))
            caption = captionOrFileName(platform, command, onDisk, nullptr);
        d.buttons.push_back(LauncherFormButton{
            caption, FileTypeImageIndex(command, onDisk.folder, onDisk.executable), item.toLine()});
    }
    return d;
}

QRect placeLauncherForm(const QRect &form, const QList<QRect> &screens)
{
    if (screens.isEmpty())
        return form;
    const QPoint position = form.topLeft();
    const QRect *home = &screens.first();
    for (const QRect &screen : screens) {
        // The strict comparison leaves a tie with the earlier screen. A screen that holds the
        // position has distance 0, which no other can beat.
        if (squaredDistance(screen, position) < squaredDistance(*home, position))
            home = &screen;
    }
    QRect placed = form;
    // Only the top left corner is tested, so a form that starts on a screen may still hang over
    // its right edge. When pulled back onto a screen from 0 to 1919, a form 300 wide starts at
    // 1919 - 300 + 1 = 1620 at most; one wider than the screen starts at its left edge.
    if (squaredDistance(*home, position) > 0) {
        // Outside every screen: brought back so that the whole form shows.
        placed.moveLeft(
            qBound(home->left(), form.left(), qMax(home->left(), home->right() - form.width() + 1)));
        placed.moveTop(
            qBound(home->top(), form.top(), qMax(home->top(), home->bottom() - form.height() + 1)));
    }
    if (placed.height() > home->height()) {
        placed.moveTop(home->top());
        placed.setHeight(home->height());
    }
    return placed;
}
