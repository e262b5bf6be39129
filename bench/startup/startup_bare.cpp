// The yardstick of the start-up benchmark: an empty QMainWindow of the
// editor's size, shown the same way, in the same Qt.

#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("bare"));
    window.resize(987, 648);
    window.show();
    return app.exec();
}
