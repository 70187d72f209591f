#pragma once

#include <QString>

class Platform;

// Where "QuillTray.cfg" lives: the user's configuration folder + "QuillTray/".
QString ConfigFilePath(Platform &platform);
