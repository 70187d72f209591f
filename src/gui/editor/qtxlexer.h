#pragma once

#include <Qsci/qscilexercustom.h>

#include <QFont>

// Colours script text as the interpreter reads it (see QTXLineStyles):
// commands and sub-commands navy, unknown ones red, variables dark red,
// comments green, labels and symbols maroon.
class QTXLexer final : public QsciLexerCustom {
    Q_OBJECT
public:
    explicit QTXLexer(const QFont &font, QObject *parent = nullptr);

    const char *language() const override;
    QString description(int style) const override;
    QColor defaultColor(int style) const override;
    QFont defaultFont(int style) const override;
    void styleText(int start, int end) override;

private:
    QFont m_font;
};
