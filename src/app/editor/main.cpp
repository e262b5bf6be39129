#include "storage/SettingsFile.h"
#include "ui/QtPrompts.h"
#include "ui/main/TForm1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Horalis Programmer"));
    horalis::QtPrompts prompts;
    horalis::TForm1 window(&prompts, horalis::SettingsPath(QCoreApplication::applicationFilePath()));
    window.show();
    return app.exec();
}
