#pragma once

#include <QString>
#include <QWidget>

class QDialog;
class QDialogButtonBox;
class QLabel;
class QPushButton;

// A control with its name (tests find it by that) and the name the
// accessibility bus reaches it by.
template <typename Control>
Control *namedControl(QWidget *parent, const QString &name, const QString &accessibleName)
{
    auto *control = new Control(parent);
    control->setObjectName(name);
    control->setAccessibleName(accessibleName);
    return control;
}

// The bold, right-aligned label in front of a row of the dialogs' forms.
QLabel *rowLabel(const QString &text, int width, QWidget *parent);

// OK and Cancel at the bottom of a dialog, named "OKButton" and "CancelButton".
QDialogButtonBox *okCancelButtons(QDialog *dialog, QPushButton *&ok, QPushButton *&cancel);
