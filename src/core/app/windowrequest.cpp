/*
 * Turns a window request into the words a later start sends, and such words back into a request.
 * Both directions use the same option constants, so a changed spelling stays matched. Decoding
 * compares the whole list, its length included, and gives nothing for any other list, which leaves
 * those arguments to count as scripts.
 */
#include "core/app/windowrequest.h"

namespace {
const QString kLauncher = QStringLiteral("--launcher");
const QString kOpenForm = QStringLiteral("--open-form");
const QString kConfigure = QStringLiteral("--configure");
const QString kMenu = QStringLiteral("--menu");
const QString kRebuildMenu = QStringLiteral("--rebuild-menu");
} // namespace

QStringList encodeWindowRequest(const WindowRequest &request)
{
    switch (request.kind) {
    case WindowRequest::Kind::OpenForm:
        return {kOpenForm, request.formName};
    case WindowRequest::Kind::Configure:
        return {kConfigure};
    case WindowRequest::Kind::Menu:
        return {kMenu};
    case WindowRequest::Kind::RebuildMenu:
        return {kRebuildMenu};
    case WindowRequest::Kind::Launcher:
        // Launcher leaves the switch for the return at the end, so that every path gives a result.
        break;
    }
    return {kLauncher};
}

std::optional<WindowRequest> decodeWindowRequest(const QStringList &arguments)
{
    // A start without arguments (the application grid, a desktop launcher).
    if (arguments.isEmpty() || (arguments.size() == 1 && arguments[0] == kLauncher))
        return WindowRequest{};
    if (arguments.size() == 1 && arguments[0] == kConfigure)
        return WindowRequest{WindowRequest::Kind::Configure, QString()};
    if (arguments.size() == 1 && arguments[0] == kMenu)
        return WindowRequest{WindowRequest::Kind::Menu, QString()};
    if (arguments.size() == 1 && arguments[0] == kRebuildMenu)
        return WindowRequest{WindowRequest::Kind::RebuildMenu, QString()};
    // The name is taken as it stands, even when empty; the option without a name matches nothing.
    if (arguments.size() == 2 && arguments[0] == kOpenForm)
        return WindowRequest{WindowRequest::Kind::OpenForm, arguments[1]};
    return std::nullopt;
}
