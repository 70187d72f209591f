#include "core/launchers/launcherform.h"

#include "core/app/disklookups.h"
#include "core/app/fileimages.h"
#include "core/config/colornames.h"
#include "core/config/configschema.h"
#include "core/config/inistore.h"
#include "core/launch/launchitem.h"

#include <limits>

namespace {

namespace f = schema::form;

qint32 colorOf(TIniStore &store, const QString &section, QStringView key, QStringView defaultName)
{
    return store.ReadColor(section, key, *colornames::fromText(defaultName.toUtf8()));
}

int integerOf(TIniStore &store, const QString &section, const schema::FormKey &key)
{
    return store.ReadInteger(section, key.key, key.defaultValue);
}

bool flagOf(TIniStore &store, const QString &section, const schema::FormKey &key)
{
    return store.ReadBool(section, key.key, key.defaultValue != 0);
}

qint64 squaredDistance(const QRect &screen, const QPoint &point)
{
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
    if (buttonCount < 1)
        return 30;
    const qint64 total = qint64(buttonCount) * buttonHeight + (hideCaption ? 2 : 26);
    return int(qBound(qint64(0), total, qint64(std::numeric_limits<int>::max())));
}

bool LauncherFormDefined(TIniStore &store, const QString &name)
{
    return store.ReadInteger(schema::formSection(name), f::Top.key, f::kTopUndefined) != f::kTopUndefined;
}

LauncherFormDefinition ReadLauncherForm(Platform &platform, TIniStore &store, const QString &name)
{
    const QString s = schema::formSection(name);
    LauncherFormDefinition d;
    d.name = name;
    d.caption = store.ReadString(s, f::CaptionKey, name);
    d.top = integerOf(store, s, f::Top);
    d.left = integerOf(store, s, f::Left);
    d.width = qMax(integerOf(store, s, f::Width), f::kMinWidth);
    d.stayOnTop = flagOf(store, s, f::StayOnTop);
    d.showTaskBar = flagOf(store, s, f::ShowTaskBar);
    d.hideCaption = flagOf(store, s, f::HideCaption);
    d.showCloseButton = flagOf(store, s, f::ShowCloseButton);
    d.showReloadButton = flagOf(store, s, f::ShowReloadButton);
    d.showMenuButton = flagOf(store, s, f::ShowMenuButton);
    d.bgColor = colorOf(store, s, f::BGColor, f::BGColorDefault);
    d.captionBgColor = colorOf(store, s, f::CaptionBGColor, f::CaptionBGColorDefault);
    d.captionFontColor = colorOf(store, s, f::CaptionFontColor, f::CaptionFontColorDefault);
    d.color = colorOf(store, s, f::Color, f::ColorDefault);
    d.fontSize = integerOf(store, s, f::FontSize);
    d.buttonHeight = integerOf(store, s, f::ButtonHeight);
    d.flatButtons = flagOf(store, s, f::FlatButtons);
    d.buttonCount = integerOf(store, s, f::ButtonCount);

    using F = schema::form::ButtonField;
    DiskLookups disk;
    for (int i = 0; i < qMin(d.buttonCount, kMaxFormButtons); ++i) {
        const QString command = store.ReadString(s, f::buttonKey(i, F::Command), QString());
        if (command.isEmpty())
            continue;
        const OnDisk onDisk = disk.lookAt(command);
        LaunchItem item{command, store.ReadString(s, f::buttonKey(i, F::Parameter), QString()), QString(),
                        store.ReadString(s, f::buttonKey(i, F::Form), QString())};
        QString caption = store.ReadString(s, f::buttonKey(i, F::Caption), QString());
        if (!store.ValueExists(s, f::buttonKey(i, F::Caption)))
            caption = CaptionOrFileName(platform, command, onDisk, nullptr);
        d.buttons.push_back(LauncherFormButton{
            caption, FileTypeImageIndex(command, onDisk.folder, onDisk.executable), item.toLine()});
    }
    return d;
}

QRect PlaceLauncherForm(const QRect &form, const QList<QRect> &screens)
{
    if (screens.isEmpty())
        return form;
    const QPoint position = form.topLeft();
    const QRect *home = &screens.first();
    for (const QRect &screen : screens) {
        if (squaredDistance(screen, position) < squaredDistance(*home, position))
            home = &screen;
    }
    QRect placed = form;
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
