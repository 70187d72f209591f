#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// A window of the running instance that a later start asks for: the
// launcher window (`--launcher`, or a start without any argument), a
// launcher form (`--open-form NAME`), the configuration dialog
// (`--configure`) or the tray menu at the pointer (`--menu`); or a menu
// rebuilt from the configuration (`--rebuild-menu`). It travels through the single-instance
// socket as the words of its option; scripts travel as absolute paths, so
// the two never mix.
struct WindowRequest {
    // RebuildMenu: the configuration was changed from outside (an import).
    enum class Kind { Launcher, OpenForm, Configure, Menu, RebuildMenu };
    Kind kind = Kind::Launcher;
    QString formName;
};

QStringList encodeWindowRequest(const WindowRequest &request);
// The request the arguments of a later start make, or nothing when they are
// scripts to run.
std::optional<WindowRequest> decodeWindowRequest(const QStringList &arguments);
