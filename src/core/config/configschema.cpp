/*
 * Carries typed settings to and from a TIniStore and builds the section and key names that depend
 * on a category, form or button. The overload is chosen by the setting's type, which also fixes
 * the value type. Reads pass the setting's default along; writes ignore it, so a value equal to
 * the default is still handed to the store.
 */
#include "core/config/configschema.h"

#include "core/config/inistore.h"

namespace schema {

bool read(TIniStore &store, const BoolSetting &setting)
{
    return store.ReadBool(setting.section, setting.key, setting.defaultValue);
}

qint32 read(TIniStore &store, const IntSetting &setting)
{
    return store.ReadInteger(setting.section, setting.key, setting.defaultValue);
}

QString read(TIniStore &store, const StringSetting &setting)
{
    return store.ReadString(setting.section, setting.key, setting.defaultValue.toString());
}

void write(TIniStore &store, const BoolSetting &setting, bool value)
{
    store.WriteBool(setting.section, setting.key, value);
}

void write(TIniStore &store, const IntSetting &setting, qint32 value)
{
    store.WriteInteger(setting.section, setting.key, value);
}

void write(TIniStore &store, const StringSetting &setting, QStringView value)
{
    store.WriteString(setting.section, setting.key, value);
}

QString categorySection(QStringView categoryName)
{
    return QStringLiteral("Cat").append(categoryName);
}

QString formSection(QStringView formName)
{
    return QStringLiteral("Form_").append(formName);
}

namespace form {

QString buttonKey(int index, ButtonField field)
{
    // Indexed by the enum's value, so the order must follow ButtonField: index 2 with Command
    // gives "Button2_Command".
    static constexpr QStringView kFields[] = {u"_Caption", u"_Command", u"_Parameter", u"_Form"};
    return QStringLiteral("Button").append(QString::number(index)).append(kFields[int(field)]);
}

} // namespace form
} // namespace schema
