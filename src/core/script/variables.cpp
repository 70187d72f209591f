#include "core/script/variables.h"

#include "core/common/clock.h"
#include "core/common/localdatetime.h"
#include "core/launch/shellqueries.h"
#include "core/launch/texthelpers.h"
#include "platform/platform.h"

#include <functional>

namespace {

QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

// The parts of one reading of the clock, taken once per call and only when a
// variable needs them.
struct ClockParts {
    QDateTime now;
    QString HH, NN, SS, DD, MM, YYYY;

    explicit ClockParts(Clock &clock) : now(clock.now())
    {
        const QTime t = now.time();
        const QDate d = now.date();
        HH = twoDigits(t.hour());
        NN = twoDigits(t.minute());
        SS = twoDigits(t.second());
        DD = twoDigits(d.day());
        MM = twoDigits(d.month());
        YYYY = QString::number(d.year());
    }
};

struct Expansion {
    const QString &text;
    const VariableContext &context;
    QString result;
    std::optional<ClockParts> clockParts;

    ClockParts &clock()
    {
        if (!clockParts)
            clockParts.emplace(context.clock);
        return *clockParts;
    }

    // Replaces `name` when the text holds it; the value is computed only then.
    void replace(QStringView name, const std::function<QString()> &value)
    {
        if (result.contains(name, Qt::CaseInsensitive))
            result = ReplaceAllNoCase(result, name.toString(), value());
    }

    void shellFolder(QStringView name, QStringView shellName)
    {
        replace(name, [&] { return AddTrailingBackslash(GetShellFolder(context.platform, shellName)); });
    }
};

} // namespace

QString ExpandVariables(const QString &text, const VariableContext &context)
{
    if (!text.contains(u'#'))
        return text;
    Expansion e{text, context, text, std::nullopt};

    e.replace(u"#TIME#", [&] { return localdatetime::longTime(e.clock().now.time()); });
    e.replace(u"#DATE#", [&] { return localdatetime::shortDate(e.clock().now.date()); });
    e.replace(u"#DATETIME#", [&] { return localdatetime::dateTime(e.clock().now); });
    e.replace(u"#STAMP#", [&] {
        const ClockParts &c = e.clock();
        return c.DD + c.MM + c.YYYY + QStringLiteral(" - ") + c.HH + c.NN + c.SS;
    });
    e.replace(u"#DAYSTAMP#", [&] { return e.clock().DD + e.clock().MM + e.clock().YYYY; });
    e.replace(u"#TIMESTAMP#", [&] { return e.clock().HH + e.clock().NN + e.clock().SS; });
    e.replace(u"#daymonthyear#", [&] { return e.clock().DD + e.clock().MM + e.clock().YYYY; });
    e.replace(u"#hourmin#", [&] { return e.clock().HH + e.clock().NN; });
    e.replace(u"#hourminute#", [&] { return e.clock().HH + e.clock().NN; });
    // "#USER#" has always given the computer's name; scripts rely on it.
    e.replace(u"#COMPUTER#", [&] { return GetComputerNetName(context.platform); });
    e.replace(u"#USER#", [&] { return GetComputerNetName(context.platform); });
    e.replace(u"#TEMP#", [&] { return AddTrailingBackslash(GetTempFolder(context.platform)); });
    e.replace(u"#WINDIR#", [&] { return AddTrailingBackslash(GetWindowsFolder(context.platform)); });
    e.replace(u"#SYSDIR#", [&] { return AddTrailingBackslash(GetSystemFolder(context.platform)); });
    e.replace(u"#tempfile#", [&] {
        return AddTrailingBackslash(GetTempFolder(context.platform)) +
               QString::number(context.clock.millisecondsSinceStart()) + QStringLiteral(".tmp");
    });
    e.shellFolder(u"#appdata#", u"AppData");
    e.shellFolder(u"#desktop#", u"Desktop");
    e.shellFolder(u"#personal#", u"Personal");
    e.shellFolder(u"#startup#", u"Startup");
    e.shellFolder(u"#fonts#", u"Fonts");
    e.shellFolder(u"#history#", u"History");
    e.shellFolder(u"#recent#", u"Recent");
    e.shellFolder(u"#startmenu#", u"Start Menu");
    e.shellFolder(u"#favorites#", u"Favorites");
    e.shellFolder(u"#cache#", u"Cache");
    e.shellFolder(u"#cookies#", u"Cookies");
    e.shellFolder(u"#mymusic#", u"My Music");
    e.shellFolder(u"#mypictures#", u"My Pictures");
    e.shellFolder(u"#myvideo#", u"My Video");
    e.shellFolder(u"#programs#", u"Programs");
    e.shellFolder(u"#sendto#", u"SendTo");
    e.shellFolder(u"#templates#", u"Templates");
    // The system drive's root: this system has one root.
    e.replace(u"#sd#", [] { return QStringLiteral("/"); });

    for (int k = 0; k <= 10; ++k)
        e.replace(QString(QLatin1Char('#') + QString::number(k) + QLatin1Char('#')),
                  [&] { return context.scriptVars[size_t(k)]; });
    for (int k = 0; k <= 10; ++k) {
        e.replace(QString(QStringLiteral("#ListText") + QString::number(k) + QLatin1Char('#')), [&] {
            QString all;
            for (const QString &item : context.scriptLists[size_t(k)])
                all += item + QStringLiteral("\r\n");
            return all;
        });
    }
    for (int k = 0; k <= 10; ++k) {
        const QStringList &list = context.scriptLists[size_t(k)];
        if (list.isEmpty())
            continue;
        const QString prefix = QStringLiteral("#List") + QString::number(k) + QLatin1Char('_');
        if (!e.result.contains(prefix, Qt::CaseInsensitive))
            continue;
        for (qsizetype i = 0; i < list.size(); ++i)
            e.replace(QString(prefix + QString::number(i) + QLatin1Char('#')), [&] { return list[i]; });
    }
    return e.result;
}
