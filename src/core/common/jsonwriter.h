#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QStringView>

#include <cstring>

// Writes JSON straight into a byte array, laid out as Qt's indented JSON
// (four blanks a level). Building a QJsonDocument first costs several times
// the writing for a menu of thousands of entries. The caller writes an
// object's keys in the order it wants them.
class JsonWriter final {
public:
    void beginArray() { open('['); }
    void endArray() { close(']'); }
    void beginObject() { open('{'); }
    void endObject() { close('}'); }

    void key(QByteArrayView utf8Name);
    void value(QStringView text);
    void value(int number);
    void value(bool flag);

    QByteArray take();

private:
    void open(char bracket);
    void close(char bracket);
    void beforeValue();
    void newLine();
    void quoted(QByteArrayView utf8);
    void escaped(QByteArrayView utf8); // the text between the quotes

    void put(const char *bytes, size_t size)
    {
        if (m_used + qsizetype(size) > m_out.size())
            grow(size);
        memcpy(m_out.data() + m_used, bytes, size);
        m_used += qsizetype(size);
    }
    void grow(size_t more);
    void put(char c) { put(&c, 1); }
    void put(const char *text) { put(text, strlen(text)); }
    void putSpaces(size_t count);

    // Written through put(): QByteArray's own append costs far more a call.
    QByteArray m_out;
    qsizetype m_used = 0;
    int m_depth = 0;
    bool m_first = true;     // nothing written yet at this level
    bool m_afterKey = false; // the value of a key comes next
};
