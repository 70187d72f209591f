/*
 * Emits the signal before the list opens, so directly connected slots can refill it.
 */
#include "gui/launchers/dropdownbox.h"

void DropDownBox::showPopup()
{
    emit droppingDown();
    QComboBox::showPopup();
}
