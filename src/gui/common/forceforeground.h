#pragma once

class QWidget;

// Brings a window to the front: restored if minimised, centred on the
// primary screen (size kept), activated and given the keyboard focus.
void ForceForeground(QWidget *window);
