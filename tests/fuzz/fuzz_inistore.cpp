// The INI store on any bytes: every read answers without a sanitizer report,
// and a file saved and loaded again reads as it did, byte for byte on the
// second save.
#include "core/common/apperror.h"
#include "core/config/inistore.h"
#include "fuzzinput.h"

#include <QFile>

namespace {

// Reads over many sections and keys cost their product; a few of each reach
// every path.
constexpr qsizetype kReadsPerList = 32;

void readEverything(TIniStore &store)
{
    QStringList sections;
    store.ReadSections(sections);
    for (const QString &section : sections.mid(0, kReadsPerList)) {
        QStringList keys;
        store.ReadSection(section, keys);
        for (const QString &key : keys.mid(0, kReadsPerList)) {
            store.ReadString(section, key, QString());
            store.ReadInteger(section, key, -1);
            store.ReadBool(section, key, false);
            try {
                store.ReadColor(section, key, 0);
            } catch (const AppError &) {
            }
        }
        QStringList lines;
        store.ReadSectionValues(section, lines);
        // A list is read whole up to a million entries by design; larger
        // counts would only slow the search down.
        if (store.ReadInteger(section, u"Count", 0) <= 1000) {
            QStringList list;
            ReadNumberedList(store, section, list);
        }
    }
}

// A write and its undoing: the contents stay, but the store saves them.
void touch(TIniStore &store)
{
    QString key = QStringLiteral("FuzzKey");
    while (store.ValueExists(u"Fuzz", key))
        key += u'x';
    store.WriteString(u"Fuzz", key, u"1");
    store.DeleteKey(u"Fuzz", key);
}

QByteArray contents(const QString &file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        fuzzFailure("the saved file cannot be read back");
    return f.readAll();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString file = writeFuzzInput(data, size, QStringLiteral("fuzz.cfg"));
    QStringList loaded;
    {
        TIniStore store(file);
        readEverything(store);
        store.GetStrings(loaded);
        touch(store);
        store.UpdateFile();
    }
    const QByteArray firstSave = contents(file);
    QStringList reloaded;
    {
        TIniStore store(file);
        store.GetStrings(reloaded);
        touch(store);
        store.UpdateFile();
    }
    if (reloaded != loaded)
        fuzzFailure("a saved store reloads with other contents");
    if (contents(file) != firstSave)
        fuzzFailure("a second save of unchanged contents writes other bytes");
    return 0;
}
