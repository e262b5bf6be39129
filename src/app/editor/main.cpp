#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Horalis Programmer"));
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Orvik Horalis Programmer Lite : New Project"));
    window.resize(987, 648);
    window.show();
    return app.exec();
}
