#pragma once

#include <QString>

#include <exception>

// The error the program raises when an operation fails in a way its caller
// must hear about (a file that cannot be saved, a program that cannot start).
// The text is written for the user: it names the thing and the reason.
class AppError : public std::exception {
public:
    explicit AppError(QString message) : m_message(std::move(message)), m_utf8(m_message.toUtf8()) {}

    const QString &message() const noexcept { return m_message; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};
