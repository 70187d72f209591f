#pragma once

#include "core/app/traymenu.h"
#include "core/common/jsonwriter.h"

#include <QByteArray>

#include <vector>

// The menu as JSON: an array of {"divider": true}, {"caption", "image",
// "enabled", "hint"} or {"caption", "image", "enabled", "items": […]}.
QByteArray menuToJson(const std::vector<MenuEntry> &menu);

// The same JSON written top-level entry by top-level entry, handed to the
// sink in pieces.
class MenuJsonWriter final {
public:
    explicit MenuJsonWriter(JsonWriter::Sink sink);
    void add(const MenuEntry &entry);
    void finish(); // closes the array and hands over the rest

private:
    JsonWriter m_json;
};
