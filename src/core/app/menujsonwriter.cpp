/*
 * Writes menu entries as one JSON array through a sink. The constructor opens the array, add
 * writes one top-level entry with its children, and finish closes it, so finish must come once,
 * after the last add.
 */
#include "core/app/menujsonwriter.h"

namespace {

// Keys in the order of name, as the menu's JSON has always had them.
void writeJson(JsonWriter &json, const MenuEntry &e)
{
    json.beginObject();
    if (e.kind == MenuEntry::Kind::Divider) {
        json.key("divider");
        json.value(true);
    } else {
        json.key("caption");
        json.value(e.caption);
        json.key("enabled");
        json.value(e.enabled);
        // The kind is tested twice to keep the key order: "hint" sorts before "image", "items"
        // after it.
        if (e.kind != MenuEntry::Kind::Submenu) {
            json.key("hint");
            json.value(e.hint);
        }
        json.key("image");
        json.value(e.image);
        if (e.kind == MenuEntry::Kind::Submenu) {
            json.key("items");
            json.beginArray();
            // A submenu still held back has no children here, so its array is written empty.
            for (const MenuEntry &child : e.items)
                writeJson(json, child);
            json.endArray();
        }
    }
    json.endObject();
}

} // namespace

MenuJsonWriter::MenuJsonWriter(JsonWriter::Sink sink) : m_json(std::move(sink))
{
    m_json.beginArray();
}

void MenuJsonWriter::add(const MenuEntry &entry)
{
    writeJson(m_json, entry);
}

void MenuJsonWriter::finish()
{
    m_json.endArray();
    m_json.take();
}

QByteArray menuToJson(const std::vector<MenuEntry> &menu)
{
    QByteArray out;
    MenuJsonWriter json([&out](QByteArrayView piece) { out += piece; });
    for (const MenuEntry &entry : menu)
        json.add(entry);
    json.finish();
    return out;
}
