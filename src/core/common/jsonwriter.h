#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QStringView>

#include <cstring>
#include <functional>

// Writes JSON straight into a byte array, laid out as Qt's indented JSON
// (four blanks a level). Building a QJsonDocument first costs several times
// the writing for a menu of thousands of entries. The caller writes an
// object's keys in the order it wants them.
class JsonWriter final {
public:
    // Receives the text in pieces as it is written, so that a large document
    // streams out through a small buffer instead of being held whole.
    using Sink = std::function<void(QByteArrayView)>;

    JsonWriter() = default;
    explicit JsonWriter(Sink sink);

    void beginArray() { open('['); }
    void endArray() { close(']'); }
    void beginObject() { open('{'); }
    void endObject() { close('}'); }

    // An object's key: one of the program's own names, known when compiling
    // to need no escape, so it is written as it stands.
    class Name {
    public:
        template <size_t N> consteval Name(const char (&text)[N]) : m_text(text), m_size(N - 1)
        {
            for (size_t i = 0; i + 1 < N; ++i) {
                if (static_cast<unsigned char>(text[i]) < 0x20 || text[i] == '"' || text[i] == '\\')
                    throw "a JSON key that would need an escape";
            }
        }
        const char *m_text;
        size_t m_size;
    };
    void key(Name name);
    void value(QStringView text);
    void value(int number);
    void value(bool flag);

    // The text written so far (without a sink), or the rest (with one, which
    // receives it).
    QByteArray take();

private:
    void open(char bracket);
    void close(char bracket);
    void beforeValue();
    void newLine();
    void escaped(QByteArrayView utf8); // the text between the quotes

    // Where the next `size` bytes go; the caller writes them and counts them
    // in m_used.
    char *room(size_t size)
    {
        if (m_used + qsizetype(size) > m_out.size())
            grow(size);
        return m_out.data() + m_used;
    }
    void put(const char *bytes, size_t size)
    {
        memcpy(room(size), bytes, size);
        m_used += qsizetype(size);
    }
    void grow(size_t more);
    void put(char c) { put(&c, 1); }
    void put(const char *text) { put(text, strlen(text)); }

    // Written through put(): QByteArray's own append costs far more a call.
    QByteArray m_out;
    qsizetype m_used = 0;
    Sink m_sink;
    int m_depth = 0;
    bool m_first = true;     // nothing written yet at this level
    bool m_afterKey = false; // the value of a key comes next
};
