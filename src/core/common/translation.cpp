#include "core/common/translation.h"

#include "core/common/datafolder.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace {

const QString kFilePrefix = QStringLiteral("quilltray");

// Whether installTranslations ran: from then on the application's
// translators answer.
bool g_installed = false;

// The translation of a process that installed none (the console modes, the
// update checker, the tray before its application is made), read when its
// first human message is made.
const QTranslator *consoleTranslator()
{
    static const std::unique_ptr<QTranslator> translator = [] {
        const QString dataFolder =
            programDataFolder(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath());
        auto loaded = std::make_unique<QTranslator>();
        if (!loaded->load(QLocale::system(), kFilePrefix, QStringLiteral("_"), translationFolder(dataFolder)))
            loaded.reset();
        return loaded;
    }();
    return translator.get();
}

// What QCoreApplication::translate does to a plural's count.
QString withCount(QString text, int n)
{
    if (n >= 0) {
        text.replace(QStringLiteral("%Ln"), QLocale::system().toString(n));
        text.replace(QStringLiteral("%n"), QString::number(n));
    }
    return text;
}

} // namespace

QString Tr(const char *context, const char *sourceText, const char *disambiguation, int n)
{
    if (g_installed)
        return QCoreApplication::translate(context, sourceText, disambiguation, n);
    QString text;
    if (const QTranslator *translator = consoleTranslator())
        text = translator->translate(context, sourceText, disambiguation, n);
    if (text.isNull())
        text = QString::fromUtf8(sourceText);
    return withCount(text, n);
}

QString translationFolder(const QString &dataFolder)
{
    return dataFolder + QStringLiteral("translations");
}

QString installTranslations(const QString &dataFolder)
{
    // Owned by the application: translators stay installed while it runs.
    auto *app = QCoreApplication::instance();
    g_installed = true;
    const QLocale locale = QLocale::system();
    auto *qt = new QTranslator(app);
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    auto *own = new QTranslator(app);
    if (!own->load(locale, kFilePrefix, QStringLiteral("_"), translationFolder(dataFolder))) {
        delete own;
        return {};
    }
    QCoreApplication::installTranslator(own);
    return own->filePath();
}
