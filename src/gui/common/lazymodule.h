#pragma once

#include <QString>

// Parts whose libraries are large and seldom needed live in modules beside
// the tray program, loaded the first time they are used, so that a tray
// that never plays a sound or checks for updates maps none of their
// libraries: "sound" (Qt Multimedia and the audio stack) and "download"
// (Qt Network). A module is the file quilltray-NAME.so exporting
// `quilltray_module_entry`, which makes the module's object from its
// arguments.
using ModuleEntry = void *(*)(const void *arguments);

// The entry of a module that this program has linked in (the tests do), used
// instead of its file.
void provideModule(const char *name, ModuleEntry entry);

// The module's entry, loaded on first use; null with `error` saying why
// when it cannot be loaded.
ModuleEntry findModule(const char *name, QString *error);

// The entry of the module in `file`.
ModuleEntry loadModuleFile(const QString &file, QString *error);

// The module's object as T, made by its entry, or null with `error` set.
template <class T> T *MakeFromModule(const char *name, const void *arguments, QString *error)
{
    const ModuleEntry entry = findModule(name, error);
    return entry ? static_cast<T *>(entry(arguments)) : nullptr;
}
