// A script line with its variables: the first line of the input is the
// script line, the others the program's arguments (list 0). Parsing never
// raises a sanitizer report, and expansion never grows past the values it
// puts in.
#include "core/common/clock.h"
#include "core/script/labelindex.h"
#include "core/script/scriptparser.h"
#include "core/script/variables.h"
#include "fuzzinput.h"
#include "platform/fake/fakeplatform.h"

#include <array>

namespace {

class StillClock final : public Clock {
public:
    QDateTime now() override { return QDateTime(QDate(2026, 3, 7), QTime(9, 5, 3)); }
    qint64 millisecondsSinceStart() override { return 123456; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString input = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const QStringList lines = input.split(u'\n');
    const QString &line = lines.first();

    static FakePlatform platform;
    static StillClock clock;
    ScriptSlots vars;
    ScriptSlotLists lists;
    vars[0] = lines.size() > 1 ? lines[1] : QString();
    lists[0] = lines.mid(1);
    const VariableContext context{clock, platform, vars, lists};

    // No value is longer than list 0's text (every argument and a line
    // break each) or a time, date or folder.
    qsizetype longestValue = 256;
    for (const QString &item : lists[0])
        longestValue += item.size() + 2;
    const QString expanded = ExpandVariables(line, context);
    if (expanded.size() > line.size() + line.count(u'#') * longestValue)
        fuzzFailure("an expansion grew past the values it put in");
    if (!line.contains(u'#') && expanded != line)
        fuzzFailure("a line without variables changed");

    const QString trimmed = line.trimmed();
    if (!isSkippedLine(trimmed)) {
        const ScriptCommand command =
            parseScriptCommand(trimmed, [&](const QString &text) { return ExpandVariables(text, context); });
        if (LabelIndex(lines).find(command.text) != FindLabelLine(command.text, lines))
            fuzzFailure("the label index and the label rule found different lines");
    }
    return 0;
}
