// The floor of any Qt tray program: one icon in the tray and nothing else,
// linked with Qt Widgets only, so that its start-up and memory are what Qt
// itself costs.
#include <QApplication>
#include <QStyle>
#include <QSystemTrayIcon>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QSystemTrayIcon icon(QApplication::style()->standardIcon(QStyle::SP_ComputerIcon));
    icon.show();
    return QApplication::exec();
}
