#include "core/script/variables.h"

#include "core/common/clock.h"
#include "core/common/localdatetime.h"
#include "core/common/shellqueries.h"
#include "core/common/texthelpers.h"
#include "platform/platform.h"

#include <string_view>
#include <unordered_map>
#include <vector>

#include <algorithm>
#include <optional>

namespace {

// The variables in the order they are replaced. Slots, list texts and list
// items follow these (see stepOf).
enum Step {
    Time,
    Date,
    DateTime,
    Stamp,
    DayStamp,
    TimeStamp,
    DayMonthYear,
    HourMin,
    HourMinute,
    Computer,
    User,
    Temp,
    WinDir,
    SysDir,
    TempFile,
    AppData,
    Desktop,
    Personal,
    Startup,
    Fonts,
    History,
    Recent,
    StartMenu,
    Favorites,
    Cache,
    Cookies,
    MyMusic,
    MyPictures,
    MyVideo,
    Programs,
    SendTo,
    Templates,
    SystemDrive,
    FirstSlot,                                // "#0#" … "#10#"
    FirstListText = FirstSlot + kScriptSlots, // "#ListText0#" … "#ListText10#"
    FirstListItem = FirstListText + kScriptSlots
};

constexpr const char16_t *kFixedNames[] = {
    u"#time#",         u"#date#",      u"#datetime#",   u"#stamp#",      u"#daystamp#",  u"#timestamp#",
    u"#daymonthyear#", u"#hourmin#",   u"#hourminute#", u"#computer#",   u"#user#",      u"#temp#",
    u"#windir#",       u"#sysdir#",    u"#tempfile#",   u"#appdata#",    u"#desktop#",   u"#personal#",
    u"#startup#",      u"#fonts#",     u"#history#",    u"#recent#",     u"#startmenu#", u"#favorites#",
    u"#cache#",        u"#cookies#",   u"#mymusic#",    u"#mypictures#", u"#myvideo#",   u"#programs#",
    u"#sendto#",       u"#templates#", u"#sd#"};

// The shell folder behind each folder variable, from AppData to Templates.
constexpr const char16_t *kShellFolders[] = {
    u"AppData",     u"Desktop",    u"Personal",  u"Startup", u"Fonts",    u"History",
    u"Recent",      u"Start Menu", u"Favorites", u"Cache",   u"Cookies",  u"My Music",
    u"My Pictures", u"My Video",   u"Programs",  u"SendTo",  u"Templates"};

// Variable names are ASCII and short; a span is looked up by its folded
// ASCII letters without building a string for it.
constexpr qsizetype kLongestName = 24;

bool foldAscii(QStringView span, char *out)
{
    if (span.size() > kLongestName)
        return false;
    for (qsizetype i = 0; i < span.size(); ++i) {
        const char16_t c = span[i].unicode();
        if (c >= 0x80)
            return false;
        out[i] = (c >= 'A' && c <= 'Z') ? char(c + 32) : char(c);
    }
    return true;
}

// Folded name → step, for every variable but the list items.
const std::unordered_map<std::string_view, qint64> &namedSteps()
{
    static const std::vector<QByteArray> storage = [] {
        std::vector<QByteArray> names;
        for (const char16_t *name : kFixedNames)
            names.push_back(QString::fromUtf16(name).toLatin1());
        for (int k = 0; k <= 10; ++k)
            names.push_back("#" + QByteArray::number(k) + "#");
        for (int k = 0; k <= 10; ++k)
            names.push_back("#listtext" + QByteArray::number(k) + "#");
        return names;
    }();
    static const std::unordered_map<std::string_view, qint64> steps = [] {
        std::unordered_map<std::string_view, qint64> s;
        for (size_t i = 0; i < storage.size(); ++i)
            s.emplace(std::string_view(storage[i].constData(), size_t(storage[i].size())), qint64(i));
        return s;
    }();
    return steps;
}

std::optional<qint64> namedStep(QByteArrayView folded)
{
    const auto &steps = namedSteps();
    const auto it = steps.find(std::string_view(folded.data(), size_t(folded.size())));
    if (it == steps.end())
        return std::nullopt;
    return it->second;
}

// "#listK_I#" (folded) as a step after every fixed one, ordered by K then I.
// Numbers are written without leading zeros.
std::optional<qint64> listItemStep(QByteArrayView span)
{
    if (!span.startsWith("#list") || !span.endsWith("#"))
        return std::nullopt;
    const QByteArrayView inner = span.sliced(5, span.size() - 6);
    const qsizetype underscore = inner.indexOf('_');
    if (underscore <= 0 || underscore + 1 >= inner.size())
        return std::nullopt;
    const auto number = [](QByteArrayView digits) -> qint64 {
        if (digits.size() > 9 || (digits.size() > 1 && digits[0] == '0'))
            return -1;
        qint64 value = 0;
        for (char c : digits) {
            if (c < '0' || c > '9')
                return -1;
            value = value * 10 + (c - '0');
        }
        return value;
    };
    const qint64 k = number(inner.first(underscore));
    const qint64 i = number(inner.sliced(underscore + 1));
    if (k < 0 || k > 10 || i < 0)
        return std::nullopt;
    return FirstListItem + k * (qint64(1) << 32) + i;
}

QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

// The parts of one reading of the clock.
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

// The clock's parts change once a second; they are worked out again only then.
const ClockParts &clockParts(Clock &clock)
{
    thread_local std::optional<ClockParts> parts;
    thread_local qint64 partsSecond = 0;
    thread_local const Clock *partsSource = nullptr;
    const qint64 second = clock.epochMilliseconds() / 1000;
    if (!parts || second != partsSecond || partsSource != &clock) {
        parts.emplace(clock);
        partsSecond = second;
        partsSource = &clock;
    }
    return *parts;
}

// The value of a variable; nothing for a list item the list does not have.
std::optional<QString> variableValue(qint64 step, const VariableContext &context)
{
    if (step >= FirstListItem) {
        const int k = int((step - FirstListItem) >> 32);
        const qsizetype i = qsizetype((step - FirstListItem) & 0xFFFFFFFF);
        const QStringList &list = context.scriptLists[size_t(k)];
        if (i >= list.size())
            return std::nullopt;
        return list[i];
    }
    if (step >= FirstListText) {
        QString all;
        for (const QString &item : context.scriptLists[size_t(step - FirstListText)])
            all += item + QStringLiteral("\r\n");
        return all;
    }
    if (step >= FirstSlot)
        return context.scriptVars[size_t(step - FirstSlot)];
    if (step >= AppData && step <= Templates)
        return AddTrailingBackslash(
            GetShellFolder(context.platform, QStringView(kShellFolders[step - AppData])));
    const auto clock = [&]() -> const ClockParts & { return clockParts(context.clock); };
    switch (Step(step)) {
    case Time:
        return localdatetime::longTime(clock().now.time());
    case Date:
        return localdatetime::shortDate(clock().now.date());
    case DateTime:
        return localdatetime::dateTime(clock().now);
    case Stamp:
        return clock().DD + clock().MM + clock().YYYY + QStringLiteral(" - ") + clock().HH + clock().NN +
               clock().SS;
    case DayStamp:
    case DayMonthYear:
        return clock().DD + clock().MM + clock().YYYY;
    case TimeStamp:
        return clock().HH + clock().NN + clock().SS;
    case HourMin:
    case HourMinute:
        return clock().HH + clock().NN;
    // "#USER#" has always given the computer's name; scripts rely on it.
    case Computer:
    case User:
        return GetComputerNetName(context.platform);
    case Temp:
        return AddTrailingBackslash(GetTempFolder(context.platform));
    case WinDir:
        return AddTrailingBackslash(GetWindowsFolder(context.platform));
    case SysDir:
        return AddTrailingBackslash(GetSystemFolder(context.platform));
    case TempFile:
        return AddTrailingBackslash(GetTempFolder(context.platform)) +
               QString::number(context.clock.millisecondsSinceStart()) + QStringLiteral(".tmp");
    case SystemDrive:
        return QStringLiteral("/"); // this system has one root
    default:
        return QString();
    }
}

// Every span of the text that names a variable, left to right. Every
// variable lies between two neighbouring "#" signs, so only those spans are
// looked up.
struct Span {
    qsizetype at;
    qsizetype length;
    qint64 step;
};

std::vector<Span> variableSpans(const QString &text)
{
    std::vector<Span> spans;
    char folded[kLongestName];
    qsizetype previous = text.indexOf(u'#');
    while (previous >= 0) {
        const qsizetype next = text.indexOf(u'#', previous + 1);
        if (next < 0)
            break;
        const QStringView span = QStringView(text).mid(previous, next - previous + 1);
        if (foldAscii(span, folded)) {
            const QByteArrayView key(folded, span.size());
            std::optional<qint64> step = namedStep(key);
            if (!step)
                step = listItemStep(key);
            if (step)
                spans.push_back({previous, span.size(), *step});
        }
        previous = next;
    }
    return spans;
}

} // namespace

QString ExpandVariables(const QString &text, const VariableContext &context)
{
    if (!text.contains(u'#'))
        return text;
    const std::vector<Span> spans = variableSpans(text);
    if (spans.empty())
        return text;

    // The variables take their places in their fixed order: where two share
    // a "#", the earlier one in that order is replaced and the other is not.
    // Neighbouring spans are the only ones that can share a sign.
    std::vector<size_t> order(spans.size());
    for (size_t k = 0; k < order.size(); ++k)
        order[k] = k;
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return spans[a].step < spans[b].step; });
    std::vector<std::optional<QString>> replacement(spans.size());
    std::optional<QString> value;
    for (size_t n = 0; n < order.size(); ++n) {
        const size_t k = order[n];
        if (n == 0 || spans[order[n - 1]].step != spans[k].step)
            value = variableValue(spans[k].step, context);
        if (!value)
            continue; // a list item the list does not have stays
        const bool sharesWithLeft =
            k > 0 && replacement[k - 1] && spans[k - 1].at + spans[k - 1].length > spans[k].at;
        const bool sharesWithRight =
            k + 1 < spans.size() && replacement[k + 1] && spans[k].at + spans[k].length > spans[k + 1].at;
        if (!sharesWithLeft && !sharesWithRight)
            replacement[k] = value;
    }

    // Values go in as they are: what they hold is never searched again, so a
    // value naming variables cannot make the text grow beyond its values.
    QString out;
    out.reserve(text.size() + 64);
    qsizetype from = 0;
    for (size_t k = 0; k < spans.size(); ++k) {
        if (!replacement[k])
            continue;
        out += QStringView(text).mid(from, spans[k].at - from);
        out += *replacement[k];
        from = spans[k].at + spans[k].length;
    }
    out += QStringView(text).mid(from);
    return out;
}
